#pragma once

#include <memory>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/LevelRuntimeData.h"
#include "game/ui/common/Panels.h"
#include "game/ui/results/FailPanelResult.h"
#include "game/ui/shop/ProgressivePurchasePack.h"

namespace Corvane::Quarrow::Scripts::UI {

class GameplayUI;
class IAPBundleUI;

/// Follows a lost level. It first offers more time; giving up takes a life and leads to the view that offers a retry.
/// The HUD hears one decision for each opening.
class FailPanel final : public Component {
public:
    Ref<GameplayUI> gameplayUI;
    Ref<SceneObject> continuePopup;
    Ref<SceneObject> retryPopup;
    Ref<SceneObject> retryCloseBtn;
    /// A text below it shows the life lost.
    Ref<ui::Image> heartImage;
    ui::Sprite brokenHeartSprite;
    ui::Sprite infiniteHeartSprite;
    Ref<ui::Text> desText;
    Ref<ui::Text> priceText;
    Ref<ui::Text> addTimeText;
    Ref<ui::Text> addTimeIAPPackText;
    /// Buying either bundle also continues the level.
    Ref<IAPBundleUI> reviveBundleUI;
    Ref<IAPBundleUI> lunetBundleUI;
    /// Optional, and kept hidden.
    Ref<ProgressivePurchasePack> progressivePurchasePack;
    Ref<SceneObject> rwAdsButton;

    void Open(std::shared_ptr<const LevelRuntimeData> levelRuntimeData, std::string_view failReason);

    void OnContinue(bool rwAd);
    void OnGiveUp();
    void OnRetry();
    void OnExit();
    void BackPanelTap();

    void FadeOut() { FadeTo(0); }
    void FadeIn() { FadeTo(1); }

    void Fields(FieldTable& table) override;

private:
    void Awake() override;
    void OnDisable() override { _outcome.Take(); }

    void ShowView(bool isContinuePanel);
    void OnBundleBought(IAPBundleUI& bundle);
    void Decide(FailPanelResult result, bool isRwAd = false);
    void FadeTo(float alpha);
    bool OffersContinue() const { return _outcome.IsOpen() && _isContinuePanel && !_reviveTriggered; }
    int ContinuePrice() const;

    std::shared_ptr<const LevelRuntimeData> _cachedLevelRuntimeData;
    Outcome _outcome;
    /// A bought bundle is about to continue the level.
    bool _reviveTriggered = false;
    bool _isContinuePanel = false;
};

}  // namespace Corvane::Quarrow::Scripts::UI
