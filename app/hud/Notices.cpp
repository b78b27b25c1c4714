/*
 * Builds the passing messages of a level: the drag hint, the notice for a booster's target, the
 * hardness banners and the ad break. Each builder makes its widgets under the GameplayUI, adds the
 * component that runs them and stores the result back in the GameplayUI for later use. The hint,
 * the notice and the banners are built hidden. AddHand also serves the pointer in
 * Introductions.cpp.
 */
#include "app/hud/Notices.h"

#include "app/widgets/Widgets.h"
#include "framework/ui/effects/UIAppearFromSide.h"
#include "game/data/Configurations.h"
#include "game/ui/common/UniversalUI.h"
#include "game/ui/hud/BoosterSelectNotiBox.h"
#include "game/ui/hud/PassingBanner.h"
#include "game/ui/results/AdBreakPanel.h"
#include "game/ui/tutorial/TutorialHandMoveUpDown.h"

namespace app {
namespace {

// A fraction of the picture, measured from its lower left corner: at 220 units a side the tip is
// about 92 to the right and 202 up.
constexpr Vec2 kFingertip{0.42f, 0.92f};

/// Where the first level's seat stands, and where it has collected its settlers.
constexpr Vec2 kDragFrom{0, -340};
constexpr Vec2 kDragTo{0, 400};
constexpr Vec2 kDragCaption{0, 645};

SceneObject& AddHardnessBanner(UI::GameplayUI& hud, std::string name, Tone tone, std::string_view icon,
                               std::string_view text) {
    ui::Rect& banner = Hidden(ui::AddRect(hud, std::move(name), ui::At({0, 120}, {1000, 240})));
    AddIcon(banner, "Glow", ui::At({0, 60}, {900, 900})).color = theme::kNavy.WithAlpha(0.7f);
    Pulse(AddIcon(banner, icon, ui::At(ui::Anchor::kTop, {0, 96}, {290, 290})));
    AddRibbon(banner, "Ribbon", tone, text, ui::Fill()).letterDelay = 0.03f;

    auto& entry = banner.Object().AddComponent<Norviks::Runtime::UI::UIAppearFromSide>();
    entry.deltaX = 220;
    entry.duration = 0.3f;
    banner.Object().AddComponent<UI::PassingBanner>();
    return banner.Object();
}

}  // namespace

// A position given to the hand is that of its tip, and turning or scaling the hand leaves the tip
// in place.
ui::Image& AddHand(ui::Node parent, std::string name) {
    return AddImage(parent, std::move(name), theme::Icon("Hand"), {.pivot = kFingertip, .size = {220, 220}});
}

void AddDragHint(UI::GameplayUI& hud) {
    hud.tutorialHandMoveUpDown = Hidden(ui::AddRect(hud, "tutorialHandMoveUpDown")).Object();
    auto& hint = hud.tutorialHandMoveUpDown->AddComponent<UI::TutorialHandMoveUpDown>();
    hint.startPosition = ui::AddRect(hint, "startPosition", ui::At(kDragFrom, {}));
    hint.endPosition = ui::AddRect(hint, "endPosition", ui::At(kDragTo, {}));

    ui::Image& hand = AddHand(hint, "handImage");
    hand.Object().SetLocalEulerAngles({0, 0, 20});
    PopIn(hand, 1.2f);
    hint.handImage = hand.Rect();

    ui::Image& bubble = AddImage(hint, "Bubble", theme::Chrome("Tile"), ui::At(kDragCaption, {1000, 140}));
    AddBodyText(bubble, "Caption", "Drag the seat to settlers of its color!", 48, ui::Fill({30, 10, 30, 26}));
    PopIn(bubble, 1.2f);
}

void AddTargetNotice(UI::GameplayUI& hud) {
    // The anchors stretch the tile across its parent, less 36 units, or 18 at each side. Centred
    // at -120, a height of 216 covers 12 to 228 units below the top, which stays within the top
    // bar's 230.
    const ui::Place place = {
        .anchors = {ui::Anchor::kTopLeft, ui::Anchor::kTopRight}, .position = {0, -120}, .size = {-36, 216}};
    ui::Image& tile = Hidden(AddImage(hud, "BoosterSelectNotiBox", theme::Chrome("Tile"), place));
    // Takes the taps on the tile, so that they do not reach the bar's buttons beneath it.
    tile.Object().AddComponent<ui::Blocker>();
    PopIn(tile);

    auto& notice = tile.Object().AddComponent<UI::BoosterSelectNotiBox>();
    notice.gameplayUI = hud;
    notice.iconImage = AddIcon(tile, "Hammer", ui::At(ui::Anchor::kLeft, {130, 12}, {156, 156}));
    notice.icon = notice.iconImage->Object();
    Pulse(notice.icon, 0.12f);
    notice.descriptionText = AddBodyText(tile, "descriptionText", "", 80, ui::At({0, 10}, {600, 140}));
    AddButton(tile, "Close", {Tone::Red, "Close"}, ui::At(ui::Anchor::kRight, {-110, 6}, {124, 130}))
        .OnClick(notice, &UI::BoosterSelectNotiBox::Close);
    hud.boosterSelectNotiBox = notice;
}

void AddHardnessBanners(UI::GameplayUI& hud) {
    hud.hardLevelBanner = AddHardnessBanner(hud, "hardLevelBanner", Tone::Red, "Skull", "Hard Level");
    hud.superHardLevelBanner =
        AddHardnessBanner(hud, "superHardLevelBanner", Tone::Purple, "SkullHorned", "Super Hard Level");
}

void AddAdBreak(UI::GameplayUI& hud) {
    const Popup popup = AddPopup(hud, "AdBreakPanel", {.title = "Ad break", .size = {680, 500}});
    auto& panel = popup.root->AddComponent<UI::AdBreakPanel>();
    // Read while building, so hud.universalUI has to be set before this call.
    panel.universalUI = hud.universalUI;
    AddIcon(popup.body, "Mascots", ui::At({0, 64}, {480, 300}));

    // Known at compile time: with a reward above zero the coin row is shown, otherwise the
    // caption. Both are built at the same place, so panel.amount has its label in either case.
    constexpr bool kPays = Configurations::AD_BREAK_REWARD > 0;
    const ui::Place line = ui::At({0, -164}, {600, 90});
    AddBodyText(popup.body, "Caption", "Back in a moment!", 54, line).Object().SetActive(!kPays);
    ui::LayoutGroup& reward = AddRow(popup.body, "Reward", 14, line);
    reward.Object().SetActive(kPays);
    AddIcon(reward, "Coin", ui::Centered({84, 84}));
    panel.amount = AddLabel(reward, "amount", "", 60, ui::Centered({0, 90}));
    hud.adBreakPanel = panel;
}

}  // namespace app
