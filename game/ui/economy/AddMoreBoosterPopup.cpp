/*
 * Offers boosters for coins or an ad and sees that each opening ends once. `Init` fills in the
 * popup and requests a place on screen, and `OnActuallyShown` opens the outcome. Both ways to pay
 * meet in `AddBooster`, which sends the boosters to their button and calls `Close`. `OnDisable`
 * then hides the currency bar and lets the next popup through.
 */
#include "game/ui/economy/AddMoreBoosterPopup.h"

#include <array>

#include "game/data/Configurations.h"
#include "game/flow/GameManager.h"
#include "game/ui/common/AdOffers.h"
#include "game/ui/economy/Payment.h"
#include "game/ui/hud/BoosterFlight.h"
#include "game/ui/hud/GameplayUI.h"
#include "telemetry/tracker/QuarrowTracker.h"

namespace Corvane::Quarrow::Scripts::UI {
namespace {

// Indexed by `_boosterIndex`, so the order must match the booster indices; `at` throws for
// anything outside 0 to 2.
constexpr std::array kTrackedNames{"Timer", "Hammer", "Wand"};

}  // namespace

void AddMoreBoosterPopup::Init(int boosterIndex, Ref<BoosterButton> boosterButton, int addAmount,
                               std::function<void()> onClose) {
    _boosterIndex = boosterIndex;
    _boosterButton = boosterButton;
    _addAmount = addAmount;
    _onClose = std::move(onClose);

    const ShopItem& item = *boosterButton->boosterItem;
    boosterIcon->sprite = item.iconBig;
    boosterNameText->SetText(item.itemName);
    descriptionText->SetText(item.itemDescription);
    priceText->SetNumber(Price());
    addAmountText->SetText(fmt::format("x{}", addAmount));
    rwAdsButton->SetActive(IsAdOfferedFrom(Configurations::REWARD_BOOSTER_LEVEL()));
    if (progressivePurchasePack) progressivePurchasePack->Object().SetActive(false);
    // Comes last because the popup can be shown within this very call, and everything it displays
    // must be set by then.
    universalUI->RequestShowPopup(this);
}

void AddMoreBoosterPopup::OnActuallyShown(const std::any& /*additionalData*/) {
    // Until this runs, `OnBuy` and `Close` do nothing.
    _outcome.Open();
    universalUI->ShowCurrencyBox(true, false);
}

void AddMoreBoosterPopup::OnDisable() {
    if (universalUI) universalUI->ShowCurrencyBox(false, false);
    ReportClose();
}

int AddMoreBoosterPopup::Price() const {
    // The price depends on the booster alone and covers the whole pack, whatever `_addAmount` is.
    return Configurations::BOOSTER_PACK_BUY_PRICE.at(_boosterIndex);
}

void AddMoreBoosterPopup::OnBuy(bool rwAd) {
    if (!_outcome.IsOpen()) return;
    if (rwAd) {
        // The reward arrives later, when the popup may have closed, which is why `AddBooster`
        // tests the outcome again.
        WatchRewardedAd(this, RewardAdsType::RW_BUY_BOOSTER, [this] { AddBooster(true); });
    } else if (PayOrOpenShop(*universalUI, Price(), fmt::format("Buy booster {}", _boosterIndex))) {
        AddBooster(false);
    }
}

void AddMoreBoosterPopup::AddBooster(bool isAds) {
    // Tests without taking, because `Close` below must still find the outcome open to do its work.
    if (!_outcome.IsOpen()) return;
    QuarrowTracker::TrackBooster(kTrackedNames.at(_boosterIndex), 1, true, 0, true, isAds);

    // A button that is hidden belongs to a booster that cannot start while another runs.
    const auto useAtOnce = [button = _boosterButton, attempt = _boosterButton->gameplayUI->gameManager->Attempt()] {
        // The attempt is noted at purchase and tested when the callback runs, so a booster bought
        // in one attempt does not start in the next.
        if (attempt.IsAlive() && button->IsActiveAndEnabled()) button->ActivateBooster();
    };
    FlyBoosterToButton(*boosterIcon, boosterSpawnVFX, *_boosterButton, PromiseBoosters(*_boosterButton, _addAmount),
                       useAtOnce);
    Close();
}

void AddMoreBoosterPopup::Close() {
    // Taking the outcome makes a second close, such as a tap after a purchase, do nothing, so
    // `_onClose` runs at most once for each opening.
    if (!_outcome.Take()) return;
    ClosePanel(Object());
    // Moved out of the field before it is called, so a callback that calls `Init` again can store
    // a new one without losing it.
    if (const auto onClose = std::exchange(_onClose, {})) onClose();
}

void AddMoreBoosterPopup::Fields(FieldTable& table) {
    UniversalPopup::Fields(table);
    ENGINE_FIELDS(table, boosterNameText, descriptionText, priceText, addAmountText, boosterIcon, boosterSpawnVFX,
                  rwAdsButton);
    table.AddOptional("progressivePurchasePack", progressivePurchasePack);
}

}  // namespace Corvane::Quarrow::Scripts::UI
