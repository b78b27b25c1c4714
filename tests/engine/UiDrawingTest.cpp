/*
 * Draws canvases into a 480 by 480 window and reads back the colours at chosen canvas points as a
 * string of letters. The fixture lays a blue backdrop over the whole window, so B means that
 * nothing else was drawn there. ColorsAt takes a fresh picture on each call, which makes it a
 * drawn frame as well as a check; tests change images between calls. Points are in canvas units
 * from the centre with y upwards, four to the pixel.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/Clip.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/ExtraResources.h"
#include "tests/support/LogWatch.h"
#include "tests/support/Studio.h"

namespace engine::ui {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kBlue{0, 0, 1};

/// Green, in a red frame 20 wide whose top is white.
constexpr std::string_view kFrame = R"(<svg width="100" height="100" viewBox="0 0 100 100" data-slice="28 28 28 28">
    <rect width="100" height="100" fill="#F00"/><rect width="100" height="20" fill="#FFF"/>
    <rect x="20" y="20" width="60" height="60" fill="#0F0"/></svg>)";

class UiDrawing : public testing::Test {
protected:
    /// Wider than the portrait view, at a quarter of a pixel to the unit.
    UiDrawing() {
        resources.Write("Frame.svg", kFrame);
        auto& backdrop = Add<Image>(canvas, "Backdrop");
        backdrop.color = kBlue;
        // Reaches beyond the portrait view, so points outside that view still read as blue.
        backdrop.spansWindow = true;
    }

    // An image without a sprite is drawn in plain white.
    Image& AddImage(Node parent, const Place& place, Sprite sprite = {}) {
        auto& image = Add<Image>(parent, "Image", place);
        image.sprite = std::move(sprite);
        return image;
    }

    /// One letter for each point: Red, Green, Blue, White, or ? for a mixture.
    std::string ColorsAt(std::initializer_list<Vec2> points) const {
        const Bitmap picture = studio.Picture();
        std::string letters;
        for (const Vec2& point : points) {
            const Vec2i at = CanvasSpace::ToScreen(point);
            letters += LetterOf(picture.At(at.x, at.y));
        }
        return letters;
    }

    static char LetterOf(Pixel pixel) {
        // A channel counts as on above 240 and off below 15. Anything between gives a key that the
        // map lacks and so the letter for a mixture.
        const auto level = [](int channel) { return channel > 240 ? '1' : channel < 15 ? '0' : '?'; };
        const std::map<std::string, char> letters{{"100", 'R'}, {"010", 'G'}, {"001", 'B'}, {"111", 'W'}};
        const auto found = letters.find({level(pixel.r), level(pixel.g), level(pixel.b)});
        return found == letters.end() ? '?' : found->second;
    }

    // Declared before the studio and the canvas, so the extra files outlast the studio.
    testing::ExtraResources resources;
    testing::Studio studio{{480, 480}};
    Canvas& canvas = CreateCanvas("Screen");
};

TEST_F(UiDrawing, ASlicedSpriteKeepsItsBordersAlsoWhenPartlyFilled) {
    // The borders stay 20 wide, so x = -390 is red and -370 green. Stretched with the picture they
    // would be 160 wide, and -370 would still be red.
    Image& image = AddImage(canvas, Centered({800, 400}), Sprite("Frame"));
    EXPECT_EQ(ColorsAt({{-410, 0}, {-390, 0}, {-370, 0}, {0, 190}, {0, 170}, {0, -190}, {390, 0}}), "BRGWGRR");

    // Half of 800 ends at x = 0. The right border moves to that edge and covers -20 to 0 instead
    // of being cut away.
    image.fillAmount = 0.5f;
    EXPECT_EQ(ColorsAt({{-30, 0}, {-10, 0}, {10, 0}}), "GRB");
}

TEST_F(UiDrawing, FillsSweepClockwiseOrRise) {
    Image& image = AddImage(canvas, Centered({400, 400}));
    // 0.3 of a turn is 108 degrees from the top. The point (190, -40) lies at about 102 and is
    // filled, (190, -100) at about 118 and is not.
    image.fillAmount = 0.3f;
    image.fillMethod = Image::FillMethod::Clockwise;
    EXPECT_EQ(ColorsAt({{190, 190}, {190, -40}, {190, -100}, {-20, 190}}), "WWBB");

    image.fillMethod = Image::FillMethod::FromBottom;
    // Filled from the bottom, 0.3 of 400 is 120 units, from -200 up to -80.
    EXPECT_EQ(ColorsAt({{0, -90}, {0, -70}}), "WB");
}

TEST_F(UiDrawing, GroupsFadeAndClipsAndThePortraitViewCut) {
    // The clip spans -100 to 100 across and 400 to 600 upwards, so the larger image inside it ends
    // there.
    auto& clip = Add<Clip>(canvas, "Clip", At({0, 500}, {200, 200}));
    AddImage(clip, Centered({600, 600}));
    // Much wider than the view, which cuts it between 710 and 730.
    AddImage(canvas, Centered({3000, 100}));
    // Half white over blue gives middling red and green, read as a mixture.
    AddImage(canvas, At({0, -500}, {100, 100})).Object().AddComponent<CanvasGroup>().alpha = 0.5f;
    EXPECT_EQ(ColorsAt({{90, 590}, {110, 500}, {0, 390}, {710, 0}, {730, 0}, {0, -500}}), "WBBWB?");
}

TEST_F(UiDrawing, OutlinedTextAndSpritesShareOneDraw) {
    AddImage(canvas, At({0, 700}, {100, 100}), Sprite("Frame"));
    auto& text = Add<Text>(canvas, "Stem");
    text.SetText("<#00FF00>I");
    text.fontSize = 800;
    // The outline grows outwards from the glyph: the stem is still green at 280, and red follows
    // from 310 to at least 355.
    text.outline = {kRed, 0.1f};
    AddImage(canvas, At({0, -700}, {100, 100}), Sprite("Frame"));

    EXPECT_EQ(ColorsAt({{0, 0}, {0, 280}, {0, 310}, {0, 355}, {0, 390}}), "GGRRB");
    // The text lies between two sprites in drawing order, so a separate draw for text would raise
    // this to 4.
    EXPECT_EQ(render::Renderer::Stats().drawCalls, 2) << "the other is the backdrop's";
}

TEST_F(UiDrawing, AFullAtlasMakesRoomAndAMissingSpriteIsReportedOnce) {
    AddImage(canvas, Fill(), Sprite("Missing"));
    // The images stand side by side, from x = -650 to 650. Checking the first and the last shows
    // that room made for later pictures does not spoil earlier ones.
    for (int index = 0; index < 14; ++index) {
        const std::string name = fmt::format("Large{}", index);
        resources.Write(name + ".svg", kFrame);
        AddImage(canvas, At({index * 100 - 650, 0}, {80, 80}), Sprite(name)).borderScale = 20;
    }
    EXPECT_EQ(ColorsAt({{-650, 30}, {650, 30}, {650, -30}}), "WWR");
    // A missing sprite leaves the backdrop visible. This is the second picture with it, yet the
    // log holds one report.
    EXPECT_EQ(ColorsAt({{0, 500}}), "B");
    EXPECT_EQ(testing::LogWatch::Take("'Missing'"), 1);
}

// Once the large pictures have gone the atlas is made smaller again, and what stays is painted into it afresh.
TEST_F(UiDrawing, TheAtlasShrinksBackWithoutLosingWhatStays) {
    AddImage(canvas, At({0, 300}, {400, 200}), Sprite("Frame"));
    std::vector<Image*> large;
    for (int index = 0; index < 14; ++index) {
        const std::string name = fmt::format("Large{}", index);
        resources.Write(name + ".svg", kFrame);
        // The pointers stay valid because the images are only switched off and on, not destroyed.
        large.push_back(&AddImage(canvas, At({index * 100 - 650, 0}, {80, 80}), Sprite(name)));
        large.back()->borderScale = 20;
    }
    const auto showFrames = [&](int count) {
        for (int frame = 0; frame < count; ++frame) {
            // Time has to move along with the pictures, as drawing alone does not advance it.
            Time::Advance(1.0f / 60);
            studio.Picture();
        }
    };
    showFrames(2);
    for (Image* image : large) image->Object().SetActive(false);
    // Gives the atlas a full second of frames without the large pictures. The small frame must
    // keep its red border, green middle and white top throughout.
    showFrames(60);
    EXPECT_EQ(ColorsAt({{-190, 300}, {0, 300}, {0, 395}, {650, 0}}), "RGWB");

    // Brings the large pictures back, so the atlas has to make room again while the small frame
    // stays intact.
    for (Image* image : large) image->Object().SetActive(true);
    showFrames(2);
    EXPECT_EQ(ColorsAt({{-190, 300}, {-650, 30}, {650, -30}}), "RWR");
}

}  // namespace
}  // namespace engine::ui
