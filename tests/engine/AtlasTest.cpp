#include <gtest/gtest.h>

#include "engine/ui/draw/Atlas.h"
#include "engine/ui/draw/SpriteArt.h"

namespace engine::ui {
namespace {

const SpriteArt kSquare{
    .document = R"(<svg width="100" height="100"><rect width="100" height="100" fill="#F00"/></svg>)",
    .size = {100, 100}};

/// How many pixels of the atlas the picture spans across.
int WidthOf(Atlas& atlas, float pixelsPerUnit) {
    const Bounds2 region = atlas.Picture(kSquare, pixelsPerUnit);
    return static_cast<int>(std::round((region.max.x - region.min.x) * static_cast<float>(atlas.Texture().Size().x)));
}

// An atlas starts at half of what a session may need, and must not make its pictures coarser for that.
TEST(Atlas, SizesPicturesForTheRoomItMayGrowTo) {
    constexpr Vec2i kRoom{1024, 1024};
    Atlas whole(kRoom, kRoom);
    Atlas half({512, 512}, kRoom);
    Atlas small({512, 512}, {512, 512});

    EXPECT_EQ(WidthOf(half, 3), WidthOf(whole, 3));
    EXPECT_LT(WidthOf(small, 3), WidthOf(half, 3)) << "a picture is still held to its share of the room";
    EXPECT_FALSE(half.IsFull());

    WidthOf(half, 100);
    EXPECT_TRUE(half.IsFull()) << "the largest picture for the room does not fit the first half";
}

}  // namespace
}  // namespace engine::ui
