#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/flow/LevelRuntimeData.h"
#include "game/ui/common/Panels.h"

namespace Corvane::Quarrow::Scripts::UI {

class GameplayUI;
struct FeatureProgress;

/// Congratulates on a won level, shows the way to the next feature, and offers the reward plain or multiplied by an
/// ad. The reward is collected once for each opening.
class SuccessPanel final : public Component {
public:
    Ref<GameplayUI> gameplayUI;
    /// The texts and buttons, which follow the first cheer.
    Ref<SceneObject> mainPanel;
    Ref<ui::Button> collectBtn;
    Ref<ui::Button> collectBtnRWAd;
    Ref<ui::Image> progressToNextFeature;
    Ref<ui::Text> progressToNextFeatureText;
    Ref<SceneObject> progressToNextFeaturePanel;
    Ref<ui::Image> featureImage;
    /// A copy over `featureImage` in another shade, whose fill follows the bar.
    Ref<ui::Image> featureImageBlack;
    Ref<ui::Text> rankingText;
    Ref<SceneObject> wellDoneText;
    Ref<SceneObject> firstTryText;
    /// Lies under the main panel, and must be gone before that fades.
    Ref<SceneObject> cheerText;

    /// The share of players that the win is said to beat: drawn at random, and higher the more seconds were left.
    static int CalculateFakePercent(int remainingTime);

    void Open(const LevelRuntimeData& levelRuntimeData);
    void SetupFeatureProgress();
    void CollectReward(bool rwAd, int bonus, Ref<SceneObject> triggerTransform);

    void Fields(FieldTable& table) override;

private:
    void Awake() override;
    void SetupButtons();
    void RevealMainPanel();
    void SetProgressFill(float fill);
    void FinishFeatureProgress(const FeatureProgress& progress);

    Outcome _outcome;
};

}  // namespace Corvane::Quarrow::Scripts::UI
