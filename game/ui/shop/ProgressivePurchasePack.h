#pragma once

#include <string>
#include <vector>

#include "game/ui/shop/IAPBundleUI.h"

namespace Corvane::Quarrow::Scripts::UI {

/// Cards that are offered one after another. The offer is withdrawn, so a pack hides itself whenever it is activated.
class ProgressivePurchasePack final : public Component {
public:
    /// "boosterpack" or "brickpack": which of the player's two steps it saves.
    std::string bundleIDGroup;
    std::vector<Ref<IAPBundleUI>> iapBundles;

    /// Moves on to the next card, if there is one.
    void OnPurchase();

    void Fields(FieldTable& table) override { ENGINE_FIELDS(table, bundleIDGroup, iapBundles); }

private:
    void OnEnable() override { Object().SetActive(false); }
    void ShowNextCard();
    bool IsAtLastCard() const { return _currentIapBundleIndex + 1 >= std::ssize(iapBundles); }
    SceneObject& CurrentCard() const { return iapBundles.at(_currentIapBundleIndex)->Object(); }

    int _currentIapBundleIndex = 0;
};

}  // namespace Corvane::Quarrow::Scripts::UI
