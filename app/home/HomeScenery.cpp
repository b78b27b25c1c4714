/*
 * Paints the scenery behind the home page from back to front: sky, clouds, hills, distant trees,
 * meadow, clearing and near plants. Nothing sets a depth, so the order of the calls in
 * AddHomeScenery decides what covers what. Heights are measured from kHomeCentre, so the picture
 * moves as a whole with the hole. Sky and ground stretch with the window, while props and clouds
 * keep their size and distance from the middle.
 */
#include "app/home/HomeScenery.h"

#include "app/widgets/Widgets.h"
#include "engine/ui/Tweens.h"

namespace app {
namespace {

constexpr Color kSkyTop = Color::Rgb(0x4FB0FF);
constexpr Color kSkyBottom = Color::Rgb(0xE4F8FF);
// Height above the hole. Hills and meadow both derive from it, so they move together.
constexpr float kHorizon = 300;
constexpr float kCloudDrift = 70;

/// Positions are from the hole.
struct Prop {
    std::string_view picture;
    Vec2 position;
    float width;
};

// The feet of these trees are hidden by the meadow, whose top is at 320. A tree of width 150 at
// 372 is 187.5 high and reaches down to about 278.
constexpr Prop kFarProps[] = {
    {"Tree", {-610, 372}, 150}, {"Tree", {-470, 400}, 210}, {"Tree", {-310, 372}, 130},
    {"Tree", {620, 360}, 140},  {"Tree", {440, 392}, 190},
};

constexpr Prop kNearProps[] = {
    {"Bush", {-520, 255}, 220},     {"Bush", {310, 290}, 150},     {"Bush", {545, 240}, 200},
    {"Flowers", {-450, -350}, 130}, {"Flowers", {450, -380}, 150}, {"Flowers", {-490, -480}, 100},
    {"Flowers", {-630, 20}, 110},   {"Flowers", {630, -170}, 120},
};

struct Cloud {
    Vec2 position;
    float width;
    float driftSeconds;
};

// The three durations differ, so the clouds do not turn back in step.
constexpr Cloud kClouds[] = {{{-330, 700}, 300, 9}, {{270, 640}, 300, 13}, {{-60, 1290}, 260, 11}};

ui::Sprite HomeArt(std::string_view name) {
    return ui::Sprite(fmt::format("Art/Home/{}", name));
}

void AddGround(ui::Node parent, const std::string& name, const ui::Place& place) {
    ui::Image& ground = AddImage(parent, name, HomeArt(name), place);
    ground.keepsProportions = false;
    ground.spansWindow = true;
}

void AddProps(ui::Node parent, std::span<const Prop> props) {
    for (const auto& [picture, position, width] : props) {
        // Height follows from width, so a width of 200 gives a box of 200 by 250.
        AddImage(parent, std::string(picture), HomeArt(picture), ui::At(kHomeCentre, position, {width, width * 1.25f}));
    }
}

}  // namespace

void AddHomeScenery(ui::Node parent) {
    // The sky begins at the height of the hole and not at the bottom, since the meadow covers all
    // below.
    AddBackdrop(parent, kSkyTop, kSkyBottom)
        .Rect()
        .SetPlacement({.anchors = {{0, kHomeCentre.y}, ui::Anchor::kTopRight}});
    for (const auto& [position, width, driftSeconds] : kClouds) {
        ui::Image& cloud = AddIcon(parent, "Cloud", ui::At(kHomeCentre, position, {width, width / 2}));
        // The first cloud goes from -330 to -260 in 9 seconds and back in the same time, without
        // end.
        tween::AnchoredMoveX(cloud.Rect(), position.x + kCloudDrift, driftSeconds)
            .Ease(Ease::InOutSine)
            .Loops(tween::kForever, tween::Loop::Yoyo);
    }
    AddGround(parent, "Hills",
              {.anchors = {{0, kHomeCentre.y}, {1, kHomeCentre.y}}, .position = {0, kHorizon + 40}, .size = {0, 400}});
    AddProps(parent, kFarProps);
    AddGround(parent, "Meadow",
              {.anchors = {ui::Anchor::kBottomLeft, {1, kHomeCentre.y}},
               .pivot = ui::Anchor::kBottom,
               .size = {0, kHorizon + 20}});
    // The clearing has a fixed width but reaches from the bottom of the screen to 130 above the
    // hole, so its height changes with the screen.
    const ui::Place clearing{
        .anchors = {ui::Anchor::kBottom, kHomeCentre}, .pivot = ui::Anchor::kBottom, .size = {1000, 130}};
    AddImage(parent, "Clearing", HomeArt("Clearing"), clearing).keepsProportions = false;
    AddProps(parent, kNearProps);
}

}  // namespace app
