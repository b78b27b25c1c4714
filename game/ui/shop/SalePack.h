#pragma once

#include "game/ui/common/UniversalPopup.h"
#include "game/ui/shop/IAPBundleUI.h"

namespace Corvane::Quarrow::Scripts::UI {

class MenuUI;

/// A popup that offers one bundle, and closes once that has been bought.
class SalePack final : public UniversalPopup {
public:
    Ref<MenuUI> menuUI;
    Ref<IAPBundleUI> iapBundleUI;

    void Init();
    void Close();
    void OnPurchased();

    void Fields(FieldTable& table) override;

private:
    void Awake() override { iapBundleUI->OnPurchaseEvent.Add(this, &SalePack::OnPurchased); }
};

}  // namespace Corvane::Quarrow::Scripts::UI
