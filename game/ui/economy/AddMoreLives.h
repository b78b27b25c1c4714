#pragma once

#include <functional>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/player/LifeInfo.h"
#include "game/ui/common/Panels.h"
#include "game/ui/common/UniversalPopup.h"
#include "game/ui/shop/ProgressivePurchasePack.h"

namespace Corvane::Quarrow::Scripts::UI {

/// Refills the lives for coins, or gives one for an ad, and shows when the next comes by itself.
class AddMoreLives final : public UniversalPopup {
public:
    Ref<ui::Text> titleText;
    Ref<ui::Text> timerText;
    /// Optional: the caption over the timer, which has nothing to say while the lives are full.
    Ref<ui::Text> timerCaption;
    Ref<ui::Text> livesText;
    Ref<ui::Text> buyPriceText;
    ui::Sprite normalLifeIcon;
    ui::Sprite brokenLifeIcon;
    Ref<ui::Image> lifeIcon;
    /// Optional, and kept hidden.
    Ref<ProgressivePurchasePack> progressivePurchasePack;
    Ref<SceneObject> rwAdsButton;

    /// At most one of the two actions runs; either may be empty.
    void Init(std::function<void()> onOk, std::function<void()> onCancel, bool fromMenu);
    void Buy(bool rwAd);
    void Close();
    void UpdateTime(const LifeInfo& lifeInfo);

    void Fields(FieldTable& table) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Grant(int lives);

    std::function<void()> _onCancel;
    std::function<void()> _onOk;
    Outcome _outcome;
};

}  // namespace Corvane::Quarrow::Scripts::UI
