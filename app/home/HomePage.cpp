/*
 * Builds the middle of the home page: the tree of coming levels and the Play button. Both
 * functions create the objects and store them in MenuUI, which later chooses texts and looks, so
 * level captions start out empty. Each look for normal, hard and super hard is prepared in
 * advance: a box gets three sprites and three labels, the Play button three complete skins. What
 * is added later lies on top, so the order of the calls is also the order of drawing.
 */
#include "app/home/HomePage.h"

#include <tuple>

#include "app/home/HomeScenery.h"
#include "app/widgets/Widgets.h"
#include "engine/ui/Clip.h"
#include "game/ui/effects/SlashUIEffect.h"

namespace app {
namespace {

constexpr Vec2 kPlayAnchor{0.5f, 0.182f};
constexpr Vec2 kPlaySize{600, 210};
/// The tree is drawn for numbers of a fixed size, and then made to fit under the top bar, also with a banner.
constexpr float kTreeScale = 0.81f;
constexpr float kTreeFoot = 146;

// The height is that of the box's centre above the foot of the tree, before the tree is scaled.
// With the numbers in AddLevelTree the boxes cover 0 to 280, 304 to 512, 536 to 728 and 752 to
// 944, so 24 units stay free between neighbours.
struct Node {
    std::string_view name;
    float height;
    Vec2 size;
};

UI::LevelTreeLevelBox& AddLevelBox(ui::Node tree, const Node& node, float captionSize, float appearDelay) {
    auto& box = ui::Add<UI::LevelTreeLevelBox>(tree, std::string(node.name),
                                               ui::At(ui::Anchor::kBottom, {0, node.height}, node.size));
    box.normalBoxSprite = theme::Chrome("Button", Tone::Green);
    box.hardBoxSprite = theme::Chrome("Button", Tone::Red);
    box.superHardBoxSprite = theme::Chrome("Button", Tone::Purple);
    box.boxImage = AddImage(box, "Box", box.normalBoxSprite);

    // The lower margin follows the box's height, to keep the caption off the button's lower edge:
    // 280 * 0.11 = 30.8 for the current level, 192 * 0.11 = 21.1 for the last. The three labels
    // share this place, so no more than one should show a text at a time.
    const ui::Place face = ui::Fill({.left = 16, .top = 10, .right = 16, .bottom = node.size.y * 0.11f});
    box.levelTextNormal = AddLabel(box, "levelTextNormal", "", captionSize, face);
    box.levelTextHard = AddLabel(box, "levelTextHard", "", captionSize, face);
    box.levelTextSuperHard = AddLabel(box, "levelTextSuperHard", "", captionSize * 0.82f, face);
    PopIn(box, appearDelay);
    return box;
}

/// Gives the skin's object and image, its released and pressed pictures, and its label.
auto AddPlaySkin(ui::Node button, std::string name, Tone tone) {
    const ui::Sprite sprite = theme::Chrome("Button", tone);
    ui::Image& image = AddImage(button, std::move(name), sprite);
    const ui::Text& label = AddLabel(image, "Label", "Play", 108, ui::Fill({.bottom = 30}));
    // The order has to match the std::tie lists in AddPlayButton. Two of the elements are sprites,
    // so swapping those would still compile. The pressed picture is found by name, so a tone used
    // here needs art with the same name plus "Pressed".
    return std::tuple(Ref(image.Object()), Ref(image), sprite, ui::Sprite(sprite.Name() + "Pressed"),
                      Ref(label.Rect()));
}

void AddShine(ui::Node button) {
    auto& shine =
        ui::Add<UI::SlashUIEffect>(button, "Shine", ui::Fill({.left = 44, .top = 8, .right = 44, .bottom = 36}));
    shine.Object().AddComponent<ui::Clip>();
    shine.whiteSlash =
        AddImage(shine, "Slash", theme::Chrome("Shine"), ui::Centered(Vec2(kPlaySize.y)), kWhite.WithAlpha(0.3f))
            .Rect();
    // The slash is a square of 210, so at (600 + 210) / 2 = 405 from the middle its inner edge is
    // at 300, just the button's half width. It therefore starts and ends out of sight, beyond the
    // clip.
    shine.maxDeltaX = static_cast<int>(kPlaySize.x + kPlaySize.y) / 2;
    shine.minDeltaX = -shine.maxDeltaX;
}

}  // namespace

void AddLevelTree(UI::MenuUI& menu, ui::Node page) {
    ui::Place place = ui::At(kHomeCentre, {0, kTreeFoot}, {320, 940});
    // With the pivot at the foot, scaling draws the tree down toward the hole and its foot stays
    // put. The height on the page is 940 * 0.81, about 761.
    place.pivot = ui::Anchor::kBottom;
    SceneObject& tree = ui::AddRect(page, "levelTreeContainer", place).Object();
    tree.SetLocalScale(kTreeScale);
    menu.levelTreeContainer = tree;

    AddImage(tree, "PathEdge", {}, ui::At({0, 0}, {44, 740}), theme::kNavy.WithAlpha(0.25f));
    // Narrower than the edge beneath it by 14, so a rim of 7 shows on either side.
    AddImage(tree, "Path", {}, ui::At({0, 0}, {30, 740}));
    AddRays(tree, ui::At(ui::Anchor::kBottom, {0, 170}, {540, 540}), kWhite.WithAlpha(0.8f));
    // The delays grow by 0.08 from box to box, so the tree appears from the bottom up.
    menu.currentLevelBox = AddLevelBox(tree, {"currentLevelBox", 140, {340, 280}}, 52, 0);
    menu.nextLevelBox = AddLevelBox(tree, {"nextLevelBox", 408, {264, 208}}, 42, 0.08f);
    menu.nextNextLevelBox = AddLevelBox(tree, {"nextNextLevelBox", 632, {244, 192}}, 40, 0.16f);
    menu.nextNextNextLevelBox = AddLevelBox(tree, {"nextNextNextLevelBox", 848, {244, 192}}, 40, 0.24f);
}

void AddPlayButton(UI::MenuUI& menu, ui::Node page) {
    const ButtonParts button = MakeButton(ui::AddRect(page, "playButton", ui::At(kPlayAnchor, {}, kPlaySize)));
    button.OnClick(menu, &UI::MenuUI::LoadLevel, "");
    // The skins bring pressed pictures of their own, and darkening would come on top of them.
    button.button->darkensWhenPressed = false;
    PopIn(button);
    menu.playButton = button;
    menu.playBtn = button;
    // The skins lie in the same place, one over the other, so the menu has to show one and hide
    // the other two.
    std::tie(menu.normalPlayBtnVisual, menu.normalPlayBtnImage, menu.normalBtnSprite, menu.normalBtnSpritePressed,
             menu.text1) = AddPlaySkin(button, "Normal", Tone::Green);
    std::tie(menu.hardPlayBtnVisual, menu.hardPlayBtnImage, menu.hardBtnSprite, menu.hardBtnSpritePressed, menu.text2) =
        AddPlaySkin(button, "Hard", Tone::Red);
    std::tie(menu.superHardPlayBtnVisual, menu.superHardPlayBtnImage, menu.superHardBtnBtnSprite,
             menu.superHardBtnBtnSpritePressed, menu.text3) = AddPlaySkin(button, "SuperHard", Tone::Purple);
    AddShine(button);
}

}  // namespace app
