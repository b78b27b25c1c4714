#pragma once

#include <functional>

#include "engine/scene/Template.h"
#include "game/ui/common/Panels.h"
#include "game/ui/common/UniversalPopup.h"
#include "game/ui/hud/BoosterButton.h"
#include "game/ui/shop/ProgressivePurchasePack.h"

namespace Corvane::Quarrow::Scripts::UI {

/// Sells a pack of one booster for coins or an ad. The pack flies to its button, and one is used there and then if
/// the same attempt still runs.
class AddMoreBoosterPopup final : public UniversalPopup {
public:
    Ref<ui::Text> boosterNameText;
    Ref<ui::Text> descriptionText;
    Ref<ui::Text> priceText;
    Ref<ui::Text> addAmountText;
    Ref<ui::Image> boosterIcon;
    Template boosterSpawnVFX;
    /// Optional, and kept hidden.
    Ref<ProgressivePurchasePack> progressivePurchasePack;
    Ref<SceneObject> rwAdsButton;

    /// `onClose` runs as the popup starts to close, with or without a purchase.
    void Init(int boosterIndex, Ref<BoosterButton> boosterButton, int addAmount, std::function<void()> onClose);
    void OnBuy(bool rwAd);
    void Close();

    void OnActuallyShown(const std::any& additionalData) override;
    void Fields(FieldTable& table) override;

private:
    void OnDisable() override;
    void AddBooster(bool isAds);
    int Price() const;

    int _boosterIndex = 0;
    int _addAmount = 0;
    Ref<BoosterButton> _boosterButton;
    std::function<void()> _onClose;
    Outcome _outcome;
};

}  // namespace Corvane::Quarrow::Scripts::UI
