#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/draw/Atlas.h"
#include "engine/ui/draw/SpriteArt.h"

namespace engine::ui {
namespace {

SpriteArt Box(Vec2 size, float mostPixels = 0) {
    return {.document = fmt::format(
                R"(<svg width="{0}" height="{1}"><rect width="{0}" height="{1}" fill="#F00"/></svg>)", size.x, size.y),
            .size = size,
            .mostPixels = mostPixels};
}

SpriteArt Square(float side, float mostPixels = 0) {
    return Box({side, side}, mostPixels);
}

const SpriteArt kSquare = Square(100);

/// How many pixels of the atlas the picture spans across.
int WidthOf(Atlas& atlas, const SpriteArt& art, float pixelsPerUnit) {
    const Bounds2 region = atlas.Picture(art, pixelsPerUnit);
    return static_cast<int>(std::round((region.max.x - region.min.x) * static_cast<float>(atlas.Texture().Size().x)));
}

// An atlas starts at a part of what a session may need, and must not make its pictures coarser for that.
TEST(Atlas, SizesPicturesForTheRoomItMayGrowTo) {
    constexpr Vec2i kRoom{1024, 1024};
    Atlas whole(kRoom, kRoom);
    Atlas half({512, 512}, kRoom);
    Atlas small({512, 512}, {512, 512});

    EXPECT_EQ(WidthOf(half, kSquare, 3), WidthOf(whole, kSquare, 3));
    EXPECT_LT(WidthOf(small, kSquare, 3), WidthOf(half, kSquare, 3)) << "a picture is still held to its share";
    EXPECT_FALSE(half.IsFull());

    WidthOf(half, kSquare, 100);
    EXPECT_TRUE(half.IsFull()) << "the largest picture for the room does not fit the first half";
}

TEST(Atlas, RasterisesASoftPictureNoLargerThanItAsks) {
    Atlas atlas({1024, 1024}, {1024, 1024});
    const SpriteArt glow = Square(100, 50);
    EXPECT_EQ(WidthOf(atlas, glow, 3), 50);
    EXPECT_LT(WidthOf(atlas, glow, 0.2f), 25) << "smaller is still smaller";
    EXPECT_LE(WidthOf(atlas, Square(100, 40), 3), 40) << "sizes come in steps, and the one below is taken";
}

// Two tall pictures and twelve short ones fill the atlas exactly; rows of one height would leave room beside the tall
// ones that no short picture is let into.
TEST(Atlas, PacksPicturesOfMixedHeightsWithoutGaps) {
    Atlas atlas({256, 256}, {256, 256});
    std::vector<SpriteArt> arts;
    // Each picture is padded by a pixel on every side, so 62 units at one pixel each take 64.
    for (int tall = 0; tall < 2; ++tall) arts.push_back(Box({62, 126}));
    for (int small = 0; small < 12; ++small) arts.push_back(Square(62));
    for (const SpriteArt& art : arts) atlas.Picture(art, 1);
    EXPECT_FALSE(atlas.IsFull());

    atlas.Picture(Square(10), 1);
    EXPECT_TRUE(atlas.IsFull());
}

TEST(Atlas, CountsThePixelsThatAFrameUsesOnce) {
    Atlas atlas({1024, 1024}, {1024, 1024});
    const SpriteArt other = Square(30);
    Time::Advance(0.01f);
    atlas.Picture(kSquare, 1);
    atlas.Picture(kSquare, 1);
    atlas.Picture(other, 1);
    EXPECT_EQ(atlas.PixelsInUse(), 102 * 102 + 32 * 32);

    Time::Advance(0.01f);
    EXPECT_EQ(atlas.PixelsInUse(), 0) << "a new frame has used nothing yet";
    atlas.Picture(other, 1);
    EXPECT_EQ(atlas.PixelsInUse(), 32 * 32);
}

}  // namespace
}  // namespace engine::ui
