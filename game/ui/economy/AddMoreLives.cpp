/*
 * Offers a refill of lives for coins or one life for a rewarded ad. Init stores the callbacks and
 * requests the popup, and while it is enabled each life change redraws it through UpdateTime. A
 * purchase ends in Grant and a dismissal in Close; both must take the single outcome that OnEnable
 * opens, so whichever comes first settles the popup.
 */
#include "game/ui/economy/AddMoreLives.h"

#include "game/data/Configurations.h"
#include "game/data/player/PlayerData.h"
#include "game/ui/common/AdOffers.h"
#include "game/ui/common/TimeText.h"
#include "game/ui/common/ToastManager.h"
#include "game/ui/economy/Payment.h"

namespace Corvane::Quarrow::Scripts::UI {
namespace {

/// Enough to reach the highest cap.
constexpr int kFullRefill = 8;

LifeInfo& Lives() {
    return PlayerData::Current().lifeInfo;
}

}  // namespace

void AddMoreLives::Init(std::function<void()> onOk, std::function<void()> onCancel, bool /*fromMenu*/) {
    _onOk = std::move(onOk);
    _onCancel = std::move(onCancel);
    buyPriceText->SetNumber(Configurations::FULL_REFILL_LIFE_PRICE);
    rwAdsButton->SetActive(IsAdOfferedFrom(Configurations::REWARD_LIVES_LEVEL()));
    UpdateTime(Lives());
    universalUI->RequestShowPopup(this);
}

void AddMoreLives::OnEnable() {
    _outcome.Open();
    Lives().OnLifeChanged.Add(this, &AddMoreLives::UpdateTime);
    if (progressivePurchasePack) progressivePurchasePack->Object().SetActive(false);
}

void AddMoreLives::OnDisable() {
    Lives().OnLifeChanged.Remove(this, &AddMoreLives::UpdateTime);
    _onOk = _onCancel = nullptr;
    ReportClose();
}

void AddMoreLives::UpdateTime(const LifeInfo& lifeInfo) {
    titleText->SetText(lifeInfo.life <= 0 ? "Out of lives" : "Add more lives");
    lifeIcon->sprite = lifeInfo.life <= 0 ? brokenLifeIcon : normalLifeIcon;
    livesText->SetNumber(lifeInfo.life);

    // At or above the cap there is no next life to wait for, so the countdown gives way to a fixed
    // word and its caption goes.
    const bool isFull = lifeInfo.life >= Configurations::MAX_LIFE();
    timerText->SetText(isFull ? "Full!" : FormatMinutes(lifeInfo.regenLifeTimer));
    if (timerCaption) timerCaption->Object().SetActive(!isFull);
}

void AddMoreLives::Buy(bool rwAd) {
    // This only looks at the outcome and leaves the taking to Grant, so a refused payment leaves
    // the popup usable.
    if (!_outcome.IsOpen()) return;
    // Checked before either offer, so a player with full lives spends no coins and watches no ad.
    if (Lives().life >= Configurations::MAX_LIFE()) return ToastManager::Instance()->ShowToast("Maximum lives reached");

    if (rwAd) {
        // The reward arrives by callback, perhaps after the popup was settled another way, which
        // is why Grant tests the outcome again.
        WatchRewardedAd(this, RewardAdsType::RW_BUY_LIFE, [this] { Grant(1); });
    } else if (PayOrOpenShop(*universalUI, Configurations::FULL_REFILL_LIFE_PRICE, "Buy life")) {
        Grant(kFullRefill);
    }
}

void AddMoreLives::Grant(int lives) {
    if (!_outcome.Take()) return;
    Lives().AddLife(lives);
    ClosePanel(Object());
    if (const auto onOk = std::exchange(_onOk, {})) onOk();
}

void AddMoreLives::Close() {
    if (!_outcome.Take()) return;
    // Runs before the panel closes, because OnDisable empties both callbacks.
    if (const auto onCancel = std::exchange(_onCancel, {})) onCancel();
    ClosePanel(Object());
}

void AddMoreLives::Fields(FieldTable& table) {
    UniversalPopup::Fields(table);
    ENGINE_FIELDS(table, titleText, timerText, livesText, buyPriceText, normalLifeIcon, brokenLifeIcon, lifeIcon,
                  rwAdsButton);
    table.AddOptional("timerCaption", timerCaption);
    table.AddOptional("progressivePurchasePack", progressivePurchasePack);
}

}  // namespace Corvane::Quarrow::Scripts::UI
