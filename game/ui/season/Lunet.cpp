/*
 * Fills the season pass panel each time it is shown: Refresh matches the stage rows to the config,
 * then sets the bars, the bank and the premium marks from the saved progress, and scrolls to the
 * unlocked stage. SeasonLadder does the sums over config and progress. The rows must exist before
 * anything is measured with DepthOf. The currency bar and the header art take turns, and one
 * delayed task at most waits to put the bar away.
 */
#include "game/ui/season/Lunet.h"

#include "engine/tasks/Waits.h"
#include "engine/tween/Tween.h"
#include "engine/ui/controls/ScrollView.h"
#include "game/data/Database.h"
#include "game/ui/common/Share.h"
#include "game/ui/common/UniversalUI.h"
#include "game/ui/season/SeasonCalendar.h"
#include "game/ui/season/SeasonLadder.h"

namespace Corvane::Quarrow::Scripts::UI {
namespace {

/// Long enough for the rows to have been laid out.
constexpr float kScrollDelay = 0.1f;
constexpr float kScrollSeconds = 0.5f;

}  // namespace

void Lunet::Fields(FieldTable& table) {
    UniversalPopup::Fields(table);
    ENGINE_FIELDS(table, passStageBoxTemplate, tickedBox, contentBox, progressBar, activatePremiumButton,
                  activatedPremiumPass, bonusBank, tutorialPanel, stageProgressBar, stageProgressBarText, stageText,
                  headerArt);
    table.AddOptional("timeLeftText", timeLeftText);
    table.AddOptional("bonusBankCoinFill", bonusBankCoinFill);
    table.AddOptional("bonusBankCoinCountText", bonusBankCoinCountText);
}

void Lunet::Open() {
    universalUI->RequestShowPopup(this);
}

void Lunet::OpenWithTutorial() {
    // Set before the request, so that the Refresh on showing finds it and brings up the tutorial
    // once.
    _isFirstOpen = true;
    Open();
}

void Lunet::OnActuallyShown(const std::any& /*additionalData*/) {
    Refresh();
}

void Lunet::OnDisable() {
    // A hide still waiting would take away the counter that is brought back below.
    _hideCurrencyBox.Cancel();
    // The home screen lies behind the panel, and there the counter leads to the shop.
    if (universalUI) universalUI->ShowCurrencyBox(true, true);
    ReportClose();
}

void Lunet::ShowCurrencyBox(bool show) {
    // Drops an older timer, so that one claim's delay cannot cut short the bar that a later claim
    // asked for.
    _hideCurrencyBox.Cancel();
    universalUI->ShowCurrencyBox(show, false);
    headerArt->SetActive(!show);
}

void Lunet::HideCurrencyBoxAfter(float seconds) {
    _hideCurrencyBox.Cancel();
    _hideCurrencyBox = After(this, seconds, [this] { ShowCurrencyBox(false); });
}

void Lunet::Refresh() {
    if (std::exchange(_isFirstOpen, false)) tutorialPanel->SetActive(true);
    ShowCurrencyBox(false);
    const LunetConfig& config = Database::Instance().lunetConfig;
    // DepthOf measures the first row, so an empty ladder must stop here.
    if (config.stages.empty()) return;

    const LunetData& progress = PlayerData::Current().lunetData;
    const SeasonLadder ladder(config, progress);
    const int unlocked = ladder.UnlockedStage();
    RefreshRows(config, unlocked);
    // The fill ends at the bottom of the unlocked row, as a share of the whole content. With a
    // block of 100, ten rows of 200, a bank of 300 and stage 2 unlocked, that is 700 / 2400, or
    // about 0.29.
    progressBar->fillAmount =
        DepthOf(unlocked + 1) / (DepthOf(static_cast<int>(config.stages.size())) + bonusBank->Height());
    ShowBonusBank(ladder.BonusBankCoins());
    UpdateStageProgress(unlocked, progress.totalStarsCollected, config);
    activatePremiumButton->SetActive(!progress.premiumPassOwned);
    activatedPremiumPass->SetActive(progress.premiumPassOwned);
    UpdateTimeLeft();
    After(this, kScrollDelay, [this, unlocked] { ScrollTo(unlocked); });
}

void Lunet::RefreshRows(const LunetConfig& config, int unlocked) {
    // Rows are rebuilt only when their number differs from the config's; otherwise they are kept
    // and just initialised again.
    if (_stageBoxes.size() != config.stages.size()) {
        for (Ref<PassStageBox> row : std::exchange(_stageBoxes, {})) Destroy(row->Object());
        while (_stageBoxes.size() < config.stages.size()) {
            _stageBoxes.push_back(Instantiate(passStageBoxTemplate, contentBox->Object()).GetComponent<PassStageBox>());
        }
    }
    const bool premiumOwned = PlayerData::Current().lunetData.premiumPassOwned;
    for (int stage = 0; stage < std::ssize(_stageBoxes); ++stage) {
        _stageBoxes[stage]->Init(this, config.stages[stage], stage, unlocked, premiumOwned);
    }
    // New rows are added behind the bank, so it is moved to the end again.
    bonusBank->Object().SetSiblingIndex(contentBox->Object().ChildCount());
}

void Lunet::ShowBonusBank(int coins) {
    if (bonusBankCoinFill) bonusBankCoinFill->fillAmount = Share(coins, SeasonLadder::kBonusBankCap);
    if (bonusBankCoinCountText)
        bonusBankCoinCountText->SetText(fmt::format("{}/{}", coins, SeasonLadder::kBonusBankCap));
}

void Lunet::UpdateStageProgress(int unlockedStageIndex, int totalStars, const LunetConfig& config) {
    const int lastStage = static_cast<int>(config.stages.size()) - 1;
    stageText->SetNumber(std::min(unlockedStageIndex + 1, lastStage));
    // Past the last stage there is no next goal, so the plain total stands beside a full bar. This
    // also keeps the index of the next stage below within range.
    if (unlockedStageIndex >= lastStage) {
        stageProgressBarText->SetNumber(totalStars);
        stageProgressBar->fillAmount = 1;
        return;
    }
    const SeasonLadder ladder(config, PlayerData::Current().lunetData);
    // Counts only the stars gathered since the unlocked stage. With 22 in total, 15 of them used
    // up by the stages so far and 20 needed next, the text reads "7/20".
    const int collected = totalStars - ladder.StarsOfStages(1, unlockedStageIndex);
    const int needed = config.stages[unlockedStageIndex + 1].starsRequired;
    stageProgressBarText->SetText(fmt::format("{}/{}", collected, needed));
    stageProgressBar->fillAmount = Share(collected, needed);
}

void Lunet::UpdateTimeLeft() {
    if (timeLeftText) timeLeftText->SetText(SeasonCalendar::TimeLeftText());
}

float Lunet::DepthOf(int stage) const {
    // Takes each row to be as tall as the first.
    return tickedBox->Height() + ui::Rect::Of(_stageBoxes.front()->Object()).Height() * static_cast<float>(stage);
}

void Lunet::ScrollTo(int stage) {
    const Ref<ui::ScrollView> view = Object().GetComponentInChildren<ui::ScrollView>();
    if (!view || stage <= 0) return;
    const float viewHeight = view->Frame().Height();
    const float hiddenHeight = contentBox->Height() - viewHeight;
    // Content that fits the view cannot scroll, and its hidden height may not be used as a
    // divisor.
    if (hiddenHeight <= 0) return;

    // Puts the top of the row at the middle of the view, where 1 is the top of the content and 0
    // the bottom. With content of 2400, a view of 800 and a row at 1100, this gives 1 - 700 /
    // 1600, or about 0.56. Rows near either end are clamped.
    const float position = std::clamp(1 - (DepthOf(stage) - viewHeight / 2) / hiddenHeight, 0.0f, 1.0f);
    const auto scroll = [view](float value) { view->SetVerticalPosition(value); };
    tween::Value(view, view->VerticalPosition(), position, kScrollSeconds, scroll).Ease(Ease::OutCubic);
}

}  // namespace Corvane::Quarrow::Scripts::UI
