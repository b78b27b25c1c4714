#pragma once

#include "engine/ui/Text.h"
#include "framework/Prelude.h"

namespace Norviks::Runtime::Utils {

/// Shows the frames a second, averaged over each interval of real time.
class FPSCounter final : public Component {
public:
    /// The text on the same object unless set.
    Ref<ui::Text> fpsText;
    float updateInterval = 0.5f;

    void Fields(FieldTable& table) override;

private:
    void Awake() override;
    void Start() override { fpsText->SetText("FPS"); }
    void Update() override;

    float _accumulatedTime = 0;
    int _frameCount = 0;
    float _timeSinceLastUpdate = 0;
};

}  // namespace Norviks::Runtime::Utils
