/*
 * Drives the home screen from its appearance to the start of a level. Show redraws the play button
 * and level tree, then either presents the full menu or hides it behind the curtain and starts the
 * level by itself. LoadLevel passes only while canCallPlay is set; without a life it hands over to
 * the lives popup, whose success callback calls it again. Level changes come back through the
 * player's event to SetPlayBtnVisual, and Hide cancels the timers that Show has set.
 */
#include "game/ui/home/MenuUI.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/controls/EventTrigger.h"
#include "game/data/Configurations.h"
#include "game/data/Database.h"
#include "game/data/Saturating.h"
#include "game/flow/Global.h"
#include "game/ui/common/UniversalUI.h"
#include "game/ui/economy/AddMoreLives.h"
#include "game/ui/home/Curtain.h"
#include "game/ui/home/MenuAnimZone.h"
#include "game/ui/settings/SettingsPanel.h"

namespace Corvane::Quarrow::Scripts::UI {
namespace {

constexpr int kShopTab = 0;
constexpr float kBackgroundFadeSeconds = 0.3f;
constexpr float kAutomaticStartDelay = 1;
constexpr float kPlayEnableDelay = 0.8f;
constexpr float kShortcutCheckDelay = 2.2f;
constexpr float kFirstPlayButtonDelay = 0.6f;
/// From this level on the characters jump into their hole before the board comes.
constexpr int kFirstLevelWithJump = 15;
constexpr auto kPauseAfterJump = 600ms;
constexpr float kPressedLabelDrop = 10;

}  // namespace

void MenuUI::Fields(FieldTable& table) {
    ENGINE_FIELDS(table, universalUI, playButton, normalPlayBtnVisual, normalPlayBtnImage, hardPlayBtnVisual,
                  hardPlayBtnImage, superHardPlayBtnVisual, superHardPlayBtnImage, normalBtnSprite, hardBtnSprite,
                  superHardBtnBtnSprite, playBtn, currentLevelBox, nextLevelBox, nextNextLevelBox, nextNextNextLevelBox,
                  levelTreeContainer, menuAnim, cheatLevelInputField, cheatLevelPanel, menuManager, tabGroup,
                  homeShortcutButtons, backgroundImage, topBar, bottomBar, tabs, curtain, canCallPlay);
}

void MenuUI::Awake() {
    _canvasGroup = Object().GetComponent<ui::CanvasGroup>();
    // Rest positions are recorded once, before a press can move a label, and labels that are not
    // set are left out.
    for (Ref<ui::Rect> label : {text1, text2, text3}) {
        if (label) _labelRestPositions.emplace_back(label, label->AnchoredPosition());
    }
    auto& trigger = playButton->Object().GetOrAddComponent<ui::EventTrigger>();
    trigger.onPointerDown.Add(this, [this](const ui::PointerEvent&) { ShowPlayButtonPressed(true); });
    trigger.onPointerUp.Add(this, [this](const ui::PointerEvent&) { ShowPlayButtonPressed(false); });
}

void MenuUI::Start() {
    After(this, kFirstPlayButtonDelay, [this] { EnablePlayButton(); });
    tabGroup->OnTabSelectedEvent.Add(this, &MenuUI::OnTabSelectedEvent);
}

void MenuUI::Show() {
    PlayerData& player = PlayerData::Current();
    SetPlayBtnVisual();
    // Show can run many times, so the old subscription goes first and one level change redraws the
    // menu once.
    player.OnLevelInfoChanged.RemoveAll(this);
    player.OnLevelInfoChanged.Add(this, &MenuUI::SetPlayBtnVisual);
    canCallPlay = false;

    // Infinite lives do not count here, although they do for playing.
    const bool isFullMenu = Global::Instance()->skipNoReturnMenu ||
                            player.currentLevel >= Configurations::NO_RETURN_TO_MENU_LEVEL || player.lifeInfo.life <= 0;
    // The short way applies below the level limit with a life left and no skip flag: the parts
    // stay hidden and the curtain closes.
    isFullMenu ? ShowFullMenu() : SetPartsActive(false);
    isFullMenu ? curtain->Open() : curtain->Close();

    // A second Show may come before the last timer has run out; cancelling it leaves one pending,
    // so the level does not start twice.
    _enablePlay.Cancel();
    // The full menu accepts play after 0.8 seconds, while the short way waits 1 second and then
    // starts the level without a tap.
    _enablePlay = After(this, isFullMenu ? kPlayEnableDelay : kAutomaticStartDelay, [this, isFullMenu] {
        canCallPlay = true;
        if (!isFullMenu) LoadLevel("");
    });
    _shortcutCheck.Cancel();
    _shortcutCheck = After(this, kShortcutCheckDelay, [this] { CheckHomeShortCutButtonStatus(); });
}

void MenuUI::ShowFullMenu() {
    menuAnim->UpdateUI();
    ShowCurrencyBox(true, true);
    SetPartsActive(true);
    for (const auto& bar : {topBar, bottomBar, tabs}) bar->ShowEffect();
    // A fade-out left over from Hide would otherwise end by deactivating the background just
    // shown.
    tween::Kill(backgroundImage);
    tween::Fade(backgroundImage, 1, kBackgroundFadeSeconds);
}

void MenuUI::SetPartsActive(bool isActive) {
    _canvasGroup->catchesPointer = isActive;
    playBtn->SetActive(isActive);
    for (const auto& bar : {topBar, bottomBar, tabs}) bar->Object().SetActive(isActive);
    backgroundImage->Object().SetActive(isActive);
}

void MenuUI::Hide() {
    curtain->Open();
    ShowCurrencyBox(false, false);
    // A timer left running could start a level or open an offer after the menu has gone.
    _enablePlay.Cancel();
    _shortcutCheck.Cancel();
    _canvasGroup->catchesPointer = false;
    for (const auto& bar : {topBar, bottomBar, tabs}) bar->Close(false, 0);
    tween::Kill(backgroundImage);
    // The background is deactivated only when its fade ends, since doing so at once would cut the
    // fade off.
    tween::Fade(backgroundImage, 0, kBackgroundFadeSeconds).OnComplete([background = backgroundImage] {
        background->Object().SetActive(false);
    });
}

// The parameter is taken by value because it is read after the waits, when a caller's own string
// may be gone.
Task MenuUI::LoadLevel(std::string customLoadParameter) {
    if (!canCallPlay) co_return;
    const PlayerData& player = PlayerData::Current();
    if (!player.IsLifeAvailable()) {
        // The gate stays open here, so the retry from the popup gets past the check above.
        universalUI->addMoreLivesPopup->Init([self = Ref(this)] { self->LoadLevel(""); }, {}, true);
        co_return;
    }

    // Closed before the first wait, so a second tap during the jump returns at once.
    canCallPlay = false;
    if (player.currentLevel >= kFirstLevelWithJump) {
        // An offer that opened during the jump would stay open over the level.
        _shortcutCheck.Cancel();
        _canvasGroup->catchesPointer = false;
        ShowCurrencyBox(true, false);
        co_await menuAnim->StartGame();
        // StartGame already waits 300 ms after each jump, the last included, so with three
        // characters the level loads 1.5 seconds after the first jump.
        co_await Delay(kPauseAfterJump);
    }
    menuManager->LoadLevel(customLoadParameter);
}

void MenuUI::CheckHomeShortCutButtonStatus() {
    for (Ref<HomeShortcutButton> button : homeShortcutButtons) button->CheckButtonStatus();
}

void MenuUI::ShowCurrencyBox(bool show, bool canDirectToShop) {
    universalUI->ShowCurrencyBox(show, canDirectToShop);
}

void MenuUI::OpenAddMoveLive() {
    universalUI->addMoreLivesPopup->Init({}, {}, true);
}

void MenuUI::OpenShop() {
    tabGroup->SelectTab(kShopTab);
}

void MenuUI::OpenSetting() {
    universalUI->settingsPanel->Open(false, {}, "Settings");
}

void MenuUI::CheatLevel(std::string_view inputLevel) {
    const std::optional<int> level = strings::ParseInt(inputLevel);
    // Text that does not parse leaves the level as it was.
    if (!level) return Log::Warning("'{}' is not a level number.", inputLevel);
    PlayerData& player = PlayerData::Current();
    player.SetLevel(*level);
    player.OnLevelInfoChanged.Raise();
    Database::Instance().RefreshStateAfterCheat();
}

void MenuUI::EnablePlayButton() {
    // Once Show has subscribed, this also redraws the play button and the level tree.
    PlayerData::Current().OnLevelInfoChanged.Raise();
    // Switching off first makes the next line a real enabling even when the button is already
    // active.
    playBtn->SetActive(false);
    playBtn->SetActive(true);
    playBtn->GetComponent<Norviks::Runtime::UI::UIEffect>()->ShowEffect();
}

void MenuUI::SetPlayBtnVisual() {
    // The field holds the stored level, which counts from 0, so it reads 14 while the first box
    // shows 15.
    cheatLevelInputField->SetText(std::to_string(PlayerData::Current().currentLevel));
    const Hardness hardness = Database::Instance().PreviewNextLevelHardness(0);
    // A value outside the three leaves the last visual in place instead of hiding them all.
    if (hardness >= Hardness::Normal && hardness <= Hardness::Superhard) {
        normalPlayBtnVisual->SetActive(hardness == Hardness::Normal);
        hardPlayBtnVisual->SetActive(hardness == Hardness::Hard);
        superHardPlayBtnVisual->SetActive(hardness == Hardness::Superhard);
    }
    UpdateLevelTree();
}

void MenuUI::UpdateLevelTree() {
    // One size for each box below, matched by position, so a further box needs a further size.
    constexpr std::array kFontSizes{150, 110, 100, 100};
    levelTreeContainer->SetActive(true);
    Database& database = Database::Instance();
    for (int ahead = 0;
         Ref<LevelTreeLevelBox> box : {currentLevelBox, nextLevelBox, nextNextLevelBox, nextNextNextLevelBox}) {
        // At level 14 the boxes receive 14 to 17 and print 15 to 18. The sum is made in 64 bits so
        // that it cannot overflow before Saturate narrows it.
        box->SetVisual(database.PreviewNextLevelHardness(ahead),
                       Saturate(std::int64_t{database.playerData.currentLevel} + ahead), kFontSizes[ahead]);
        ++ahead;
    }
}

void MenuUI::ShowPlayButtonPressed(bool isPressed) {
    const auto pick = [isPressed](const ui::Sprite& released, const ui::Sprite& pressed) {
        // Where no pressed sprite is set, the released one stays on during the press.
        return isPressed && pressed ? pressed : released;
    };
    normalPlayBtnImage->sprite = pick(normalBtnSprite, normalBtnSpritePressed);
    hardPlayBtnImage->sprite = pick(hardBtnSprite, hardBtnSpritePressed);
    superHardPlayBtnImage->sprite = pick(superHardBtnBtnSprite, superHardBtnBtnSpritePressed);
    // Measured from the rest position, so repeated presses do not add up: a label at 40 drops to
    // 30 and returns to 40.
    for (const auto& [label, rest] : _labelRestPositions)
        label->SetAnchoredPosition(rest - Vec2(0, isPressed ? kPressedLabelDrop : 0));
}

}  // namespace Corvane::Quarrow::Scripts::UI
