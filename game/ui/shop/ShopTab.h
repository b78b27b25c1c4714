#pragma once

#include <vector>

#include "game/ui/shop/IAPBundleUI.h"

namespace Corvane::Quarrow::Scripts::UI {

/// The shop's page. Each visit offers all of its cards anew, since one that was hidden may be on sale again.
class ShopTab final : public Component {
public:
    Ref<SceneObject> noAdCategory;
    Ref<SceneObject> noAdTitle;

    void Fields(FieldTable& table) override { ENGINE_FIELDS(table, noAdCategory, noAdTitle); }

private:
    void Awake() override;
    void OnEnable() override;
    void CheckNoAds();
};

}  // namespace Corvane::Quarrow::Scripts::UI
