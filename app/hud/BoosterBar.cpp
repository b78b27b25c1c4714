/*
 * Builds the bottom bar of the HUD, with three booster buttons and an eye to hold down.
 * `AddBooster` makes the button and its component, then adds the cues, the stock and the lock as
 * children that the component keeps references to. The faces and the bar's picture are also stored
 * in the HUD. The HUD must have its skins first, as the bar starts with `bottomSpriteNormal`.
 */
#include "app/hud/BoosterBar.h"

#include "app/widgets/Widgets.h"
#include "engine/ui/controls/EventTrigger.h"
#include "game/ui/effects/UIJiggleUpDown.h"
#include "game/ui/hud/BoosterButton.h"
#include "game/ui/shop/ShopNames.h"

namespace app {
namespace {

constexpr float kBarHeight = 220;
constexpr float kButtonSpacing = 250;
constexpr float kButtonY = 176;
constexpr Vec2 kButtonSize{196, 204};
constexpr Vec2 kIconCenter{0, 12};
// The booster at this index is the only one that stays usable while another is in use.
constexpr int kFreezeIndex = 0;

/// Their icons go by the same names.
using UI::Items::kBoosters;

// The count and the plus sign fill the same corner box, so they are alternatives for one place.
// The free tag is kept as the parent of its text, so that hiding it hides the ground as well.
void AddStock(BoosterButton& booster) {
    booster.countBox = ui::AddRect(booster, "countBox", ui::At(ui::Anchor::kBottomRight, {-14, 22}, {84, 84})).Object();
    booster.count = AddBadge(booster.countBox, "count", Tone::Red, "", ui::Fill());
    booster.addIcon = AddImage(booster.countBox, "addIcon", theme::Chrome("Badge", Tone::Green)).Object();
    AddIcon(booster.addIcon, "Plus", ui::At({0, 2}, {52, 52}));

    const ui::Place tag = ui::At(ui::Anchor::kBottom, {0, 4}, {156, 72});
    booster.freeTittle = AddBadge(booster, "freeTittle", Tone::Green, "Free", tag).Object().Parent();
    Pulse(Hidden(*booster.freeTittle));
}

void AddLock(BoosterButton& booster) {
    booster.locked = ui::AddRect(booster, "locked").Object();
    ui::Image& pill =
        AddImage(booster.locked, "Pill", theme::Chrome("Track"), ui::At(ui::Anchor::kBottom, {0, 4}, {180, 64}));
    // The 40 units left free at the start keep the text clear of the padlock, which hangs over the
    // pill's left end.
    booster.lockedLevel = AddLabel(pill, "lockedLevel", "", 38, ui::Fill({.left = 40, .right = 10}));
    AddIcon(pill, "Lock", ui::At(ui::Anchor::kLeft, {8, 6}, {76, 76}));
}

// These are the marks that come and go over a button: a dark dial that fills clockwise, an arrow
// that bobs above it and a burst of sparkles. The arrow and the burst start hidden.
void AddCues(BoosterButton& booster) {
    const ui::Place dial = ui::At(kIconCenter, {160, 160});
    booster.fillImage = AddImage(booster, "fillImage", theme::Chrome("Circle"), dial, theme::kNavy.WithAlpha(0.55f));
    booster.fillImage->fillMethod = ui::Image::FillMethod::Clockwise;

    booster.arrow = Hidden(AddIcon(booster, "Arrow", ui::At(ui::Anchor::kTop, {0, 44}, {84, 84}))).Object();
    auto& bobbing = booster.arrow->AddComponent<UI::UIJiggleUpDown>();
    bobbing.amplitude = 22;
    bobbing.vibrato = 3;

    booster.vfxUnlocked = Hidden(MakeSparkleBurst(ui::AddRect(booster, "vfxUnlocked"), 200)).Object();
}

// `face` is the HUD's own field for this button's background, filled in here. The index places the
// button around the middle of the bar: 0, 1 and 2 land at -250, 0 and 250.
BoosterButton& AddBooster(UI::GameplayUI& hud, int index, Ref<ui::Image>& face) {
    const std::string item(kBoosters[index]);
    const ui::Place place = ui::At(ui::Anchor::kBottom, {(index - 1) * kButtonSpacing, kButtonY}, kButtonSize);
    const ButtonParts button =
        AddButton(hud.boosterBox, "ActivateBooster" + std::to_string(index), {Tone::Blue}, place);
    face = button.face;

    auto& booster = button.button->Object().AddComponent<BoosterButton>();
    button.OnClick(booster, &BoosterButton::ActivateBooster);
    booster.boosterIndex = index;
    booster.gameplayUI = hud;
    booster.boosterItem = ItemRef(item);
    booster.shouldBeLockedWhenUsingOtherBooster = index != kFreezeIndex;
    booster.unlockedSprite = theme::Icon(item);
    // The locked picture goes by the item's name with "Locked" after it, so each booster needs
    // both icons.
    booster.lockedSprite = theme::Icon(item + "Locked");
    AddIcon(button, "Glow", ui::At(kIconCenter, {190, 190}));
    booster.icon = AddIcon(button, item, ui::At(kIconCenter, {146, 146}));
    PopIn(booster).startScale = Vec3(0.5f);
    AddCues(booster);
    AddStock(booster);
    AddLock(booster);
    return booster;
}

// The eye acts while it is held, so it listens for the press and the release instead of a click.
// Its face goes into a list of its own, apart from the boosters' three.
void AddEye(UI::GameplayUI& hud) {
    const ui::Place place = ui::At(ui::Anchor::kBottomLeft, {92, 100}, {104, 110});
    const ButtonParts button = AddButton(hud.boosterBox, "ToggleHoleVisible", {Tone::Blue, "Eye"}, place);
    hud.barButtonBgs.push_back(button.face);

    auto& trigger = button.button->Object().AddComponent<ui::EventTrigger>();
    trigger.onPointerDown.Add(hud, [&hud](const ui::PointerEvent& /*event*/) { hud.ToggleHoleVisible(true); });
    trigger.onPointerUp.Add(hud, [&hud](const ui::PointerEvent& /*event*/) { hud.ToggleHoleVisible(false); });
}

}  // namespace

void AddBoosterBar(UI::GameplayUI& hud) {
    hud.bottomBg = AddImage(hud, "boosterBox", hud.bottomSpriteNormal, ui::BottomBand(kBarHeight));
    hud.bottomBg->spansWindow = true;
    hud.boosterBox = hud.bottomBg->Object();
    // The bar starts 176 + 204 = 380 units lower, more than its own height of 220, which leaves
    // room for buttons that stand out above it.
    SlideIn(hud.bottomBg->Rect(), {0, -kButtonY - kButtonSize.y});

    // `boosterBox` must be set by now, because the buttons are made as its children. The position
    // in the list matches `boosterIndex`.
    hud.boosterButtons = {AddBooster(hud, 0, hud.booster1Bg), AddBooster(hud, 1, hud.booster2Bg),
                          AddBooster(hud, 2, hud.booster3Bg)};
    AddEye(hud);
}

Template BoosterSpawnEffect() {
    return {"BoosterSpawn", [](SceneObject& effect) { MakeSparkleBurst(effect, 300); }};
}

}  // namespace app
