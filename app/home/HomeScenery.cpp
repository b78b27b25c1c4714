#include "app/home/HomeScenery.h"

#include "app/widgets/Widgets.h"
#include "engine/ui/Tweens.h"

namespace app {
namespace {

constexpr Color kSkyTop = Color::Rgb(0x4FB0FF);
constexpr Color kSkyBottom = Color::Rgb(0xE4F8FF);
constexpr float kHorizon = 300;
constexpr float kCloudDrift = 70;

/// Positions are from the hole.
struct Prop {
    std::string_view picture;
    Vec2 position;
    float width;
};

constexpr Prop kFarProps[] = {
    {"Tree", {-470, 400}, 210}, {"Tree", {-310, 372}, 130}, {"Tree", {440, 392}, 190},   {"Tree", {-900, 380}, 180},
    {"Tree", {800, 370}, 150},  {"Tree", {1180, 340}, 230}, {"Tree", {-1380, 330}, 240},
};

constexpr Prop kNearProps[] = {
    {"Bush", {-520, 255}, 220},    {"Bush", {310, 290}, 150},       {"Bush", {545, 240}, 200},
    {"Bush", {-1050, 120}, 280},   {"Bush", {1400, 20}, 320},       {"Flowers", {-440, -300}, 130},
    {"Flowers", {450, -330}, 150}, {"Flowers", {-500, -450}, 100},  {"Flowers", {-860, -260}, 170},
    {"Flowers", {940, -160}, 150}, {"Flowers", {-1400, -120}, 150},
};

struct Cloud {
    Vec2 position;
    float width;
    float driftSeconds;
};

constexpr Cloud kClouds[] = {
    {{-330, 640}, 300, 9},  {{350, 790}, 380, 13},   {{-260, 1130}, 240, 11},
    {{300, 1290}, 300, 10}, {{-1150, 860}, 460, 15}, {{1200, 680}, 400, 12},
};

ui::Sprite HomeArt(std::string_view name) {
    return ui::Sprite(fmt::format("Art/Home/{}", name));
}

void AddGround(ui::Node parent, std::string name, const ui::Place& place) {
    ui::Image& ground = AddImage(parent, name, HomeArt(name), place);
    ground.keepsProportions = false;
    ground.spansWindow = true;
}

void AddProps(ui::Node parent, std::span<const Prop> props) {
    for (const auto& [picture, position, width] : props) {
        AddImage(parent, std::string(picture), HomeArt(picture), ui::At(kHomeCentre, position, {width, width * 1.25f}));
    }
}

}  // namespace

void AddHomeScenery(ui::Node parent) {
    AddBackdrop(parent, kSkyTop, kSkyBottom)
        .Rect()
        .SetPlacement({.anchors = {{0, kHomeCentre.y}, ui::Anchor::kTopRight}});
    for (const auto& [position, width, driftSeconds] : kClouds) {
        ui::Image& cloud = AddIcon(parent, "Cloud", ui::At(kHomeCentre, position, {width, width / 2}));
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
    AddProps(parent, kNearProps);
}

}  // namespace app
