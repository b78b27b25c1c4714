#pragma once

#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Template.h"
#include "game/data/content/IAPBundleData.h"
#include "game/ui/shop/ShopItemUI.h"

namespace Corvane::Quarrow::Scripts::UI {

/// The card that sells one bundle. It hides itself whenever it finds the bundle no longer on sale, and tests again each
/// time it is activated. What it sells is what its cells show; the reward reveal hands that over.
class IAPBundleUI final : public Component {
public:
    bool isRecommendationPack = false;
    /// It stands in the shop; any other card reports its sales as made at home.
    bool isShopPack = false;
    /// These four are optional.
    Ref<ui::Text> bundleName;
    Ref<ui::Text> priceText;
    Ref<ShopItemUI> mainItem;
    Ref<ShopItemUI> infiniteLifeItem;
    /// The places of three, or of four, further rewards.
    std::vector<Ref<SceneObject>> layout3ItemPositions;
    std::vector<Ref<SceneObject>> layout4ItemPositions;
    Template itemBoxItemTemplate;
    std::optional<IAPBundleData> bundleData;

    /// Raised in this order after a purchase, once its reveal has been closed. The second is for the card's builder.
    Event<> OnPurchaseEvent;
    Event<> OnPurchaseEventWired;

    bool CanPurchase() const { return _canPurchase; }
    void SetCanPurchase(bool canPurchase) { _canPurchase = canPurchase; }
    bool CanShow() const;

    void Initialize(IAPBundleData bundle);
    void Initialize();

    void OnPurchase();
    void OnPurchaseWithAd();
    /// Records a completed purchase and starts its reveal.
    void ProcessPurchaseSuccess();
    /// There is nothing to look up ahead: the catalogue answers at once when the card is filled.
    void FindPrice() {}

    void Fields(FieldTable& table) override;

private:
    void OnEnable() override;
    void OnNoAdChanged();
    void ShowPrice();
    void FillItemBox();
    /// Hides the card when another one has sold the bundle out meanwhile.
    bool ConfirmOnSale();
    std::vector<ShopItemData> ShownRewards() const;
    void OnRevealClosed();

    std::vector<Ref<ShopItemUI>> _itemBoxItems;
    bool _canPurchase = true;
    bool _isFilled = false;
};

}  // namespace Corvane::Quarrow::Scripts::UI
