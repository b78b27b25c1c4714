/*
 * Fills a bundle's card, sells the bundle for money or for a rewarded ad, and hides the card when
 * there is nothing left to sell. Activation tests the offer and fills the card the first time.
 * Both ways of buying end in ProcessPurchaseSuccess, which records the purchase and raises a
 * global event with the rewards and a callback. That callback runs when the reveal is over, raises
 * the card's own events and tests the offer once more.
 */
#include "game/ui/shop/IAPBundleUI.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "game/data/Configurations.h"
#include "game/flow/Global.h"
#include "game/ui/common/AdOffers.h"
#include "game/ui/shop/BundleRules.h"
#include "game/ui/shop/ShopNames.h"
#include "platform/Store.h"
#include "telemetry/tracker/QuarrowTracker.h"

namespace Corvane::Quarrow::Scripts::UI {
namespace {

constexpr std::string_view kShopType = "bundle";

}  // namespace

void IAPBundleUI::Fields(FieldTable& table) {
    ENGINE_FIELDS(table, isRecommendationPack, isShopPack, layout3ItemPositions, layout4ItemPositions,
                  itemBoxItemTemplate, bundleData);
    table.AddOptional("bundleName", bundleName);
    table.AddOptional("priceText", priceText);
    table.AddOptional("mainItem", mainItem);
    table.AddOptional("infiniteLifeItem", infiniteLifeItem);
}

bool IAPBundleUI::CanShow() const {
    // A card without a bundle has no rules to check, so only the flag counts.
    if (!bundleData) return _canPurchase;
    const PlayerData& player = PlayerData::Current();
    // With the flag off, a bundle bought before can still be shown as long as it is on sale.
    return IsOnSale(*bundleData, player) && (_canPurchase || player.TryGetIAPPurchase(bundleData->productId));
}

void IAPBundleUI::OnEnable() {
    // The test runs on each activation, but the filling only until it has succeeded once.
    if ((isRecommendationPack && !Configurations::ENABLE_IAP_RECOMMENDATION) || !CanShow()) {
        Object().SetActive(false);
    } else if (!_isFilled) {
        Initialize();
    }
}

// Fills the card at once, even if it already shows another bundle.
void IAPBundleUI::Initialize(IAPBundleData bundle) {
    bundleData = std::move(bundle);
    Initialize();
}

void IAPBundleUI::Initialize() {
    // Returns before _isFilled is set, so a later activation tries again.
    if (!bundleData) return Log::Error("Bundle data is not assigned. ({})", Describe());
    _isFilled = true;
    PlayerData& player = PlayerData::Current();
    if (IsLimitReached(*bundleData, player)) Object().SetActive(false);

    if (bundleName) bundleName->SetText(bundleData->bundleName);
    ShowPrice();
    if (mainItem) mainItem->Initialize(bundleData->mainItemData, false, false);
    if (infiniteLifeItem) infiniteLifeItem->Initialize(bundleData->infiniteLifeItemData, true, false);
    FillItemBox();

    // Removing first keeps a refilled card from listening twice, and ends the listening when the
    // new bundle has nothing to do with ads.
    player.OnNoAdChanged.RemoveAll(this);
    if (strings::Contains(bundleData->productId, Products::kRemoveAdsFamily)) {
        player.OnNoAdChanged.Add(this, &IAPBundleUI::OnNoAdChanged);
    }
}

void IAPBundleUI::ShowPrice() {
    if (priceText) {
        const std::string price = platform::Store::Get().LocalizedPrice(bundleData->productId);
        // The store's empty answer is made visible instead of leaving a blank price.
        priceText->SetText(price.empty() ? "$error" : price);
    } else {
        Log::Warning("Price text is not assigned. ({})", Describe());
    }
}

void IAPBundleUI::FillItemBox() {
    // The list is emptied before the old cells go, so ShownRewards does not count them when the
    // card is refilled.
    for (Ref<ShopItemUI> cell : std::exchange(_itemBoxItems, {})) Destroy(cell->Object());
    const std::vector<ShopItemData>& rewards = bundleData->itemBoxData;
    // Layouts exist for three or four rewards; with any other number the box stays empty.
    if (rewards.size() != 3 && rewards.size() != 4) return;

    const auto& positions = rewards.size() == 3 ? layout3ItemPositions : layout4ItemPositions;
    // Reward i takes place i. A layout with fewer places than rewards makes at() throw.
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        const Ref<ShopItemUI> cell = Instantiate(itemBoxItemTemplate, positions.at(i)).GetComponent<ShopItemUI>();
        cell->Initialize(rewards[i], false, true);
        _itemBoxItems.push_back(cell);
    }
}

void IAPBundleUI::OnNoAdChanged() {
    // Also brings the card back if the flag is cleared and the bundle can be shown.
    Object().SetActive(!PlayerData::Current().noAd && CanShow());
}

bool IAPBundleUI::ConfirmOnSale() {
    const bool isOnSale = bundleData && IsOnSale(*bundleData, PlayerData::Current());
    if (!isOnSale) Object().SetActive(false);
    return isOnSale;
}

void IAPBundleUI::OnPurchase() {
    // Both tests come before the tracking, so a refused tap is not counted as a click.
    if (!_canPurchase || !ConfirmOnSale()) return;
    const bool isAtHome = !isShopPack;
    QuarrowTracker::TrackIAPPurchaseClick(kShopType, isAtHome);
    platform::Store::Get().Buy(bundleData->productId);
    QuarrowTracker::TrackIAPSuccess(bundleData->productId, isAtHome, kShopType);
    ProcessPurchaseSuccess();
}

void IAPBundleUI::OnPurchaseWithAd() {
    // The order matters: ConfirmOnSale has to establish that there is a bundle before its ad flag
    // is read. A bundle earned this way is registered like a bought one and counts toward the same
    // limits.
    if (!_canPurchase || !ConfirmOnSale() || !bundleData->canPurchaseWithRwAd) return;
    WatchRewardedAd(this, RewardAdsType::RW_EXTRA_COIN, [this] { ProcessPurchaseSuccess(); });
}

void IAPBundleUI::ProcessPurchaseSuccess() {
    PlayerData& player = PlayerData::Current();
    // Registered before the limit is tested below: with a limit of 1 the first purchase already
    // hides the card.
    player.RegisterIAPPurchase(bundleData->productId);
    // The card may be destroyed while the reveal is on screen, so the callback holds a reference
    // that it tests first.
    const auto onRevealClosed = [card = Ref(this)] {
        if (card) card->OnRevealClosed();
    };
    Global::Instance()->OnPurchaseSuccess.Raise(ShownRewards(), onRevealClosed, true);
    // Only the limits are tested here. Whether an ad removal or a premium pass is still of use
    // depends on the grants, so OnRevealClosed tests that later.
    if (IsLimitReached(*bundleData, player)) Object().SetActive(false);
}

// Main item first, then infinite life, then the box. The reveal filters out entries without an
// item.
std::vector<ShopItemData> IAPBundleUI::ShownRewards() const {
    std::vector<ShopItemData> rewards;
    if (mainItem) rewards.push_back(mainItem->ShopItemData());
    if (infiniteLifeItem) rewards.push_back(infiniteLifeItem->ShopItemData());
    for (Ref<ShopItemUI> cell : _itemBoxItems) rewards.push_back(cell->ShopItemData());
    return rewards;
}

void IAPBundleUI::OnRevealClosed() {
    OnPurchaseEvent.Raise();
    OnPurchaseEventWired.Raise();
    if (!CanShow()) Object().SetActive(false);
}

}  // namespace Corvane::Quarrow::Scripts::UI
