/*
 * Runs the lost-level panel through its two views. `Open` shows the continue view, where coins, a
 * rewarded ad or a bundle lead to `Continue`; `OnGiveUp` charges the life and switches to the
 * retry view, which ends in `Retry` or `ReturnToMenu`. These answers all pass through `Decide`,
 * which takes the outcome and hands it to the HUD, so a late second answer is dropped. `Open` must
 * run first, because the price and the life charge read the level record it stores.
 */
#include "game/ui/results/FailPanel.h"

#include "engine/ui/Tweens.h"
#include "framework/utils/Scheduler.h"
#include "game/data/Configurations.h"
#include "game/data/player/PlayerData.h"
#include "game/gameplay/session/ISoundPlayer.h"
#include "game/ui/common/AdOffers.h"
#include "game/ui/common/UniversalUI.h"
#include "game/ui/economy/AddMoreLives.h"
#include "game/ui/economy/Payment.h"
#include "game/ui/hud/GameplayUI.h"
#include "game/ui/shop/IAPBundleUI.h"

namespace Corvane::Quarrow::Scripts::UI {
namespace {

namespace Scheduler = Norviks::Runtime::Utils::Scheduler;

constexpr int kPriceRisePerRevive = 1000;
constexpr float kBundleReviveDelay = 0.3f;
constexpr float kFadeSeconds = 0.2f;

}  // namespace

void FailPanel::Awake() {
    for (const Ref<IAPBundleUI>& bundle : {reviveBundleUI, lunetBundleUI})
        bundle->OnPurchaseEvent.Add(this, [this, bundle] { OnBundleBought(*bundle); });
}

void FailPanel::Open(std::shared_ptr<const LevelRuntimeData> levelRuntimeData, std::string_view /*failReason*/) {
    _cachedLevelRuntimeData = std::move(levelRuntimeData);
    // `SuccessPanel` looks up this list to choose between its first-try and well-done texts.
    // Repeated losses of a level are entered again, which does that lookup no harm.
    PlayerData::Current().attemptedLevels.push_back(_cachedLevelRuntimeData->currentLevel);
    gameplayUI->universalUI->ShowCurrencyBox(true, false);
    OpenPanel(Object());

    const int seconds = Configurations::CONTINUE_TIME_TO_ADD;
    desText->SetText(fmt::format("Get <#00B4FF>{}seconds</color> to keep playing!", seconds));
    addTimeIAPPackText->SetText(fmt::format("Continue with +{} seconds", seconds));
    addTimeText->SetText(fmt::format("+{}s", seconds));
    priceText->SetNumber(ContinuePrice());
    rwAdsButton->SetActive(IsAdOfferedFrom(Configurations::REWARD_REVIVE_LEVEL()));
    PlaySound("fail", Object().Position());

    // Rearms the panel after an earlier opening. Without a newly opened outcome `Decide` would
    // drop the answers, and a leftover `_reviveTriggered` would block both continuing and giving
    // up.
    _outcome.Open();
    _reviveTriggered = false;
    reviveBundleUI->SetCanPurchase(true);
    lunetBundleUI->SetCanPurchase(true);
    ShowView(true);
}

void FailPanel::ShowView(bool isContinuePanel) {
    _isContinuePanel = isContinuePanel;
    continuePopup->SetActive(isContinuePanel);
    retryPopup->SetActive(!isContinuePanel);
    reviveBundleUI->Object().SetActive(isContinuePanel);
    lunetBundleUI->Object().SetActive(isContinuePanel);
    if (progressivePurchasePack) progressivePurchasePack->Object().SetActive(false);
}

int FailPanel::ContinuePrice() const {
    // The price rises by 1000 with each revive used: after two it is `CONTINUE_PRICE` + 2000.
    return Configurations::CONTINUE_PRICE + kPriceRisePerRevive * _cachedLevelRuntimeData->revivesUsed;
}

void FailPanel::OnContinue(bool rwAd) {
    if (!OffersContinue()) return;
    if (rwAd) {
        // The ad's callback comes later, when the panel may already be decided or hidden; `Decide`
        // checks the outcome again then.
        WatchRewardedAd(this, RewardAdsType::RW_CONTINUE, [this] { Decide(FailPanelResult::Continue, true); });
    } else if (PayOrOpenShop(*gameplayUI->universalUI, ContinuePrice(), "Continue")) {
        Decide(FailPanelResult::Continue);
    }
}

void FailPanel::OnBundleBought(IAPBundleUI& bundle) {
    // Makes `OffersContinue` false for the 0.3 seconds until the revive, so a tap on the back
    // panel can't charge a life for a level whose continuation is already bought.
    _reviveTriggered = true;
    bundle.SetCanPurchase(false);
    const auto revive = [this, bundle = Ref(bundle)] {
        Decide(FailPanelResult::Continue);
        bundle->SetCanPurchase(true);
    };
    Scheduler::SetTimeout(this, revive, kBundleReviveDelay);
}

void FailPanel::OnGiveUp() {
    if (!OffersContinue()) return;
    PlayerData& player = PlayerData::Current();
    const bool isInfinite = player.lifeInfo.IsInfiniteLife();
    if (!_cachedLevelRuntimeData->isCustomBoard && !isInfinite) player.lifeInfo.RemoveLife(1);

    // Must follow `RemoveLife`, as it looks at the lives left: a player who has just lost the last
    // one gets the close button even below `NO_RETURN_TO_MENU_LEVEL`.
    retryCloseBtn->SetActive(player.currentLevel >= Configurations::NO_RETURN_TO_MENU_LEVEL ||
                             !player.IsLifeAvailable());
    ShowView(false);
    PlaySound("fail_2", Object().Position());
    heartImage->sprite = isInfinite ? infiniteHeartSprite : brokenHeartSprite;
    heartImage->Object().GetComponentInChildren<ui::Text>()->SetText(isInfinite ? "" : "-1");
}

void FailPanel::OnRetry() {
    if (PlayerData::Current().IsLifeAvailable()) return Decide(FailPanelResult::Retry);
    // Without a life the retry is decided only from the popup's callback; until then the outcome
    // stays open and the player can still exit.
    gameplayUI->universalUI->addMoreLivesPopup->Init([self = Ref(this)] { self->Decide(FailPanelResult::Retry); }, {},
                                                     false);
}

void FailPanel::OnExit() {
    PlaySound("fail", Object().Position());
    Decide(FailPanelResult::ReturnToMenu);
}

void FailPanel::BackPanelTap() {
    _isContinuePanel ? OnGiveUp() : OnExit();
}

void FailPanel::Decide(FailPanelResult result, bool isRwAd) {
    if (_outcome.Take()) gameplayUI->CloseFailPanel(result, isRwAd);
}

void FailPanel::FadeTo(float alpha) {
    const Ref<ui::CanvasGroup> canvasGroup = Object().GetComponent<ui::CanvasGroup>();
    tween::Kill(canvasGroup);
    tween::Fade(canvasGroup, alpha, kFadeSeconds);
}

void FailPanel::Fields(FieldTable& table) {
    ENGINE_FIELDS(table, gameplayUI, continuePopup, retryPopup, retryCloseBtn, heartImage, brokenHeartSprite,
                  infiniteHeartSprite, desText, priceText, addTimeText, addTimeIAPPackText, reviveBundleUI,
                  lunetBundleUI, rwAdsButton);
    table.AddOptional("progressivePurchasePack", progressivePurchasePack);
}

}  // namespace Corvane::Quarrow::Scripts::UI
