/*
 * Presents a won level in timed stages and hands its reward to the HUD once. `Open` prepares the
 * buttons, ranking line and feature progress, shows only the cheer at first, and schedules the
 * sound and the main panel. The progress bar runs on its own delayed tween. Both collect buttons,
 * the second after a rewarded ad, meet in `CollectReward`, which takes the outcome that `Open` has
 * opened.
 */
#include "game/ui/results/SuccessPanel.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "framework/utils/Scheduler.h"
#include "game/data/Configurations.h"
#include "game/data/Database.h"
#include "game/data/save/DataManager.h"
#include "game/gameplay/session/ISoundPlayer.h"
#include "game/ui/common/AdOffers.h"
#include "game/ui/common/Share.h"
#include "game/ui/hud/GameplayUI.h"
#include "game/ui/results/FeatureProgress.h"

namespace Corvane::Quarrow::Scripts::UI {
namespace {

namespace Scheduler = Norviks::Runtime::Utils::Scheduler;

constexpr float kSoundDelay = 0.5f;
constexpr float kRevealDelay = 1.5f;
// Lies 0.17 seconds after `kRevealDelay`, so the bar starts moving only once the main panel has
// appeared.
constexpr float kProgressDelay = 1.67f;
constexpr float kProgressSeconds = 1;
constexpr float kCounterPopScale = 1.2f;
constexpr float kCounterPopHalfSeconds = 0.1f;

void ShowAmount(const ui::Button& button, int coins) {
    button.Object().GetComponentInChildren<ui::Text>()->SetNumber(coins);
}

}  // namespace

// The percentage is drawn at random from a band chosen by the seconds left; no other player's time
// enters into it. With 20 seconds left the band is 90 to 96, with 3 seconds 60 to 80.
int SuccessPanel::CalculateFakePercent(int remainingTime) {
    const auto draw = [](int least, int most) { return Random::Range(least, most + 1); };
    if (remainingTime > 30) return draw(95, 99);
    if (remainingTime >= 15) return draw(90, 96);
    return remainingTime >= 5 ? draw(70, 90) : draw(60, 80);
}

void SuccessPanel::Awake() {
    collectBtn->onClick.Add(this, [this] { CollectReward(false, 0, collectBtn->Object()); });
    collectBtnRWAd->onClick.Add(this, [this] {
        WatchRewardedAd(this, RewardAdsType::RW_MULTIPLY_COIN,
                        [this] { CollectReward(true, 0, collectBtnRWAd->Object()); });
    });
}

void SuccessPanel::Open(const LevelRuntimeData& levelRuntimeData) {
    _outcome.Open();
    SetupButtons();
    Scheduler::SetTimeout(this, [this] { PlaySound("success", Object().Position()); }, kSoundDelay);
    rankingText->SetText(fmt::format("You're faster than <size=60><color=#FFEB04>{}%</size></color> players!",
                                     CalculateFakePercent(levelRuntimeData.remainingTime)));
    SetupFeatureProgress();

    mainPanel->SetActive(false);
    cheerText->SetActive(true);
    OpenPanel(Object());
    Scheduler::SetTimeout(this, [this] { RevealMainPanel(); }, kRevealDelay);
    DataManager::Instance().Save();
}

void SuccessPanel::SetupButtons() {
    const bool offersAd = PlayerData::Current().currentLevel >= Configurations::LEVEL_UNLOCK_X2_COIN_REWARD();
    collectBtn->Object().SetActive(true);
    collectBtnRWAd->Object().SetActive(offersAd);
    ShowAmount(*collectBtn, Configurations::REWARD_COIN());
    // The label shows the same multiplier that `CollectReward` passes on for the ad, so the two
    // must change together.
    ShowAmount(*collectBtnRWAd, Configurations::REWARD_AD_MULTIPLIER * Configurations::REWARD_COIN());
}

void SuccessPanel::RevealMainPanel() {
    const PlayerData& player = PlayerData::Current();
    // `FailPanel::Open` enters each lost level in this list. The test needs `currentLevel` to be
    // still the won level, so it has to run before the player is moved on.
    const bool wasLostBefore = std::ranges::count(player.attemptedLevels, player.currentLevel) > 0;
    wellDoneText->SetActive(wasLostBefore);
    firstTryText->SetActive(!wasLostBefore);
    mainPanel->SetActive(true);
}

void SuccessPanel::SetupFeatureProgress() {
    const auto progress =
        FeatureProgress::After(PlayerData::Current().currentLevel, Database::Instance().featureIntroductions);
    progressToNextFeaturePanel->SetActive(progress.has_value());
    if (!progress) return;

    featureImage->sprite = featureImageBlack->sprite = progress->nextImage;
    // Starts one level back, so the player sees this win being added: at 3 of 5 the bar runs from
    // 2/5 to 3/5, and the text reads "2/5" until the tween completes.
    const float start = Share(progress->done - 1, progress->span);
    SetProgressFill(start);
    progressToNextFeatureText->SetText(fmt::format("{}/{}", progress->done - 1, progress->span));

    tween::Value(this, start, Share(progress->done, progress->span), kProgressSeconds,
                 [this](float fill) { SetProgressFill(fill); })
        .Delay(kProgressDelay)
        .OnComplete([this, progress] { FinishFeatureProgress(*progress); });
}

void SuccessPanel::SetProgressFill(float fill) {
    progressToNextFeature->fillAmount = featureImageBlack->fillAmount = fill;
}

void SuccessPanel::FinishFeatureProgress(const FeatureProgress& progress) {
    const bool isComplete = progress.done >= progress.span;
    progressToNextFeatureText->SetText(isComplete ? "Complete!" : fmt::format("{}/{}", progress.done, progress.span));
    // Two yoyo loops scale the counter up to 1.2 and back again, 0.1 seconds each way.
    tween::Scale(progressToNextFeatureText->Object(), kCounterPopScale, kCounterPopHalfSeconds)
        .Loops(2, tween::Loop::Yoyo);
}

void SuccessPanel::CollectReward(bool rwAd, int bonus, Ref<SceneObject> triggerTransform) {
    // Whichever button gets here first wins. A second tap, or an ad that ends after the plain
    // collect, finds the outcome taken and pays nothing more.
    if (!_outcome.Take()) return;
    gameplayUI->CollectReward(bonus, rwAd ? Configurations::REWARD_AD_MULTIPLIER : 1, triggerTransform);
    collectBtn->Object().SetActive(false);
    collectBtnRWAd->Object().SetActive(false);
    cheerText->SetActive(false);
}

void SuccessPanel::Fields(FieldTable& table) {
    ENGINE_FIELDS(table, gameplayUI, mainPanel, collectBtn, collectBtnRWAd, progressToNextFeature,
                  progressToNextFeatureText, progressToNextFeaturePanel, featureImage, featureImageBlack, rankingText,
                  wellDoneText, firstTryText, cheerText);
}

}  // namespace Corvane::Quarrow::Scripts::UI
