#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/controls/Button.h"
#include "sdk/ads/units/AdUnit.h"

namespace Kivra::Advertisement::Max {

/// Lists the ad units that the running strategy has when the panel opens.
class PanelAdMaxDebugger final : public Component {
public:
    /// The application registers the panel's look under this name.
    static constexpr const char* kTemplateName = "PanelAdMaxDebugger";

    Template adUnitVisualizerTemplate;
    Ref<SceneObject> interstitialContainer;
    Ref<SceneObject> rewardedContainer;
    Ref<ui::Button> btnClose;
    Ref<ui::Button> btnShowInterstitial;
    Ref<ui::Button> btnShowRewarded;

    /// Each call adds another panel.
    static void Show() { Instantiate(Template(kTemplateName)); }

    void Fields(FieldTable& table) override;

private:
    void Start() override;
    void AddRows(const std::vector<Ref<AdUnit>>& units, Ref<SceneObject> container) const;
};

}  // namespace Kivra::Advertisement::Max
