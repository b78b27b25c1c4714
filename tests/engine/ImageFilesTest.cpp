/*
 * Checks that a drawing keeps its pixels through rasterising, saving and loading, and that
 * unreadable input and missing folders raise errors.
 */
#include <algorithm>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/image/ImageFiles.h"

namespace engine {
namespace {

constexpr std::string_view kRedTopLeft =
    R"(<svg viewBox="0 0 20 10" width="20" height="10"><rect width="10" height="5" fill="#FF0000"/></svg>)";

TEST(ImageFiles, DrawsAnSvgAsLargeAsFitsAndKeepsItThroughAPng) {
    // The 20 by 10 picture fits four times over, giving 80 by 40. Its red part then covers 40 by
    // 20, so (39, 19) is the last red pixel and (39, 21) lies below.
    const Bitmap drawn = RasterizeSvg(kRedTopLeft, {80, 80});
    ASSERT_EQ(drawn.Size(), Vec2i(80, 40));
    EXPECT_EQ(drawn.At(39, 19), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(drawn.At(39, 21).a, 0);

    // The process ID keeps simultaneous runs from sharing a file.
    const auto file = std::filesystem::temp_directory_path() / fmt::format("quarrow-image-{}.png", getpid());
    SavePng(drawn, file);
    EXPECT_TRUE(std::ranges::equal(LoadPng(file).Pixels(), drawn.Pixels()));
    std::filesystem::remove(file);
}

TEST(ImageFiles, ReportsWhatCannotBeReadOrWritten) {
    EXPECT_THROW(RasterizeSvg("not a picture", {8, 8}), std::runtime_error);
    EXPECT_THROW(LoadPng("missing/picture.png"), std::runtime_error);
    EXPECT_THROW(SavePng(Bitmap({2, 2}), "missing/picture.png"), std::runtime_error);
}

}  // namespace
}  // namespace engine
