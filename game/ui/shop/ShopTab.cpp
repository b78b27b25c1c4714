/*
 * Switches the bundle cards back on at each visit, and hides the ad-removal section once that is
 * bought, whether before the shop wakes or while it exists.
 */
#include "game/ui/shop/ShopTab.h"

#include "game/ui/shop/BundleRules.h"

namespace Corvane::Quarrow::Scripts::UI {

void ShopTab::Awake() {
    PlayerData::Current().OnNoAdChanged.Add(this, &ShopTab::CheckNoAds);
    CheckNoAds();
}

void ShopTab::OnEnable() {
    // Includes inactive cards, which are the ones to bring back.
    for (Ref<IAPBundleUI> card : Object().GetComponentsInChildren<IAPBundleUI>(Inactive::Include))
        card->Object().SetActive(true);
}

void ShopTab::CheckNoAds() {
    if (!HasBoughtAdRemoval(PlayerData::Current())) return;
    noAdCategory->SetActive(false);
    noAdTitle->SetActive(false);
}

}  // namespace Corvane::Quarrow::Scripts::UI
