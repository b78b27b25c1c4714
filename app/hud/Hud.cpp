/*
 * Assembles the HUD of a level and the popups that go with it. `AddRoot` makes the `GameplayUI`,
 * links it with the managers and loads its skins; the other builders then hang their parts on it
 * and store references in its fields. The order matters, since the bars start from the skins and
 * the leaving effect needs the finished bars. The popups at the end are given `universalUI`
 * instead of the HUD.
 */
#include "app/hud/Hud.h"

#include <tuple>

#include "app/art/Skins.h"
#include "app/hud/BoosterBar.h"
#include "app/hud/FailScreen.h"
#include "app/hud/Introductions.h"
#include "app/hud/Notices.h"
#include "app/hud/SuccessScreen.h"
#include "app/hud/TopBar.h"
#include "app/popups/BoosterPopup.h"
#include "app/popups/LifePopups.h"
#include "app/popups/Minishop.h"
#include "app/popups/RatingPopup.h"
#include "app/widgets/Widgets.h"
#include "engine/ui/controls/EventTrigger.h"
#include "framework/ui/effects/UIFadeUp.h"
#include "game/gameplay/board/PuzzleBoardProcessor.h"
#include "game/gameplay/input/PuzzlePlayer.h"

namespace app {
namespace {

using Norviks::Runtime::UI::UIEffect;

constexpr float kFadeSeconds = 0.3f;

/// The pictures of the top bar, the bottom bar, the buttons and the countdown's track.
auto SkinOf(std::string_view hardness, Tone tone) {
    // A piece's name is followed by the hardness, so "TopBar" and "SuperHard" give
    // "TopBarSuperHard". The button's picture goes by tone instead.
    const auto piece = [&](std::string_view name) { return theme::Chrome(fmt::format("{}{}", name, hardness)); };
    return std::tuple(piece("TopBar"), piece("BottomBar"), theme::Chrome("Button", tone), piece("TimeTrack"));
}

// Each `tie` must list its fields in the order of the tuple from `SkinOf`: top, bottom, button,
// time. All are sprites, so a swap would compile and show the wrong picture.
void AddSkins(UI::GameplayUI& hud) {
    std::tie(hud.topSpriteNormal, hud.bottomSpriteNormal, hud.boosterBgNormal, hud.timeBgNormal) =
        SkinOf("Normal", Tone::Blue);
    std::tie(hud.topSpriteHard, hud.bottomSpriteHard, hud.boosterBgHard, hud.timeBgHard) = SkinOf("Hard", Tone::Red);
    std::tie(hud.topSpriteSuperHard, hud.bottomSpriteSuperHard, hud.boosterBgSuperHard, hud.timeBgSuperHard) =
        SkinOf("SuperHard", Tone::Purple);
    for (const art::Skin& skin : art::kSkins) hud.bgColors.push_back(skin.background);
    // The first skin is the normal one, so `art::kSkins` must not be empty and its order matters.
    hud.normalBgColor = hud.bgColors.front();
}

// The board and the player are copied from the game manager, which must have them already. Both
// managers get the HUD in return.
UI::GameplayUI& AddRoot(const GameSceneParts& parts) {
    auto& hud = ui::Add<UI::GameplayUI>(parts.screens, "GameplayUI");
    hud.universalUI = parts.universalUI;
    hud.gameManager = parts.gameManager;
    hud.puzzleBoardProcessor = parts.gameManager.puzzleBoardProcessor;
    hud.puzzlePlayer = parts.gameManager.puzzlePlayer;
    AddSkins(hud);
    parts.gameManager.gameplayUI = parts.menuManager.gameplayUI = hud;
    return hud;
}

// Passes presses and releases on the play field to the player as points on the screen. The
// functions hold their own `Ref` to the player, so they do not depend on the HUD's field later.
void AddTouchArea(UI::GameplayUI& hud) {
    auto& area = ui::Add<ui::EventTrigger>(hud, "puzzlePlayerInputArea");
    const Ref<PuzzlePlayer> player = hud.puzzlePlayer;
    area.onPointerDown.Add(player,
                           [player](const ui::PointerEvent& event) { player->QuerryPointerPress(event.screenPoint); });
    area.onPointerUp.Add(player,
                         [player](const ui::PointerEvent& event) { player->QuerryPointerRelease(event.screenPoint); });
    hud.puzzlePlayerInputArea = area.Object();
}

/// The HUD fades while its bars slide off the screen.
void AddLeavingEffect(UI::GameplayUI& hud) {
    hud.Object().AddComponent<ui::CanvasGroup>();
    auto& effect = hud.Object().AddComponent<Norviks::Runtime::UI::UIFadeUp>();
    effect.duration = kFadeSeconds;
    // The effects are looked up now, so both bars must already have theirs; `AddBoosterBar` adds
    // one with `SlideIn`.
    effect.childEffects = {hud.topBox->GetComponent<UIEffect>(), hud.boosterBox->GetComponent<UIEffect>()};
}

}  // namespace

// `AddRoot` comes first because every later builder works on its HUD, and `AddLeavingEffect` comes
// after the bars.
void AddHud(const GameSceneParts& parts) {
    UI::GameplayUI& hud = AddRoot(parts);
    AddTouchArea(hud);
    AddFrost(hud);
    AddDragHint(hud);
    AddTopBar(hud);
    AddBoosterBar(hud);
    AddTargetNotice(hud);
    AddHardnessBanners(hud);
    // Only an empty, hidden place is made here for the level editor's panel.
    hud.levelEditorPanel = Hidden(ui::AddRect(hud, "levelEditorPanel")).Object();
    AddIntroductions(hud);
    AddSuccessScreen(hud);
    AddFailScreen(hud);
    AddAdBreak(hud);
    AddLeavingEffect(hud);

    // These popups are not given the HUD, so its fade is not set up to include them.
    AddBoosterPopup(parts.universalUI);
    AddLivesPopup(parts.universalUI);
    AddLifeLostWarning(parts.universalUI);
    AddMinishop(parts.universalUI);
    AddRatingPopup(parts.universalUI);
    AddFeatureUnlockPopup(parts.universalUI);
}

}  // namespace app
