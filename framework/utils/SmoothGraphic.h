#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/Prelude.h"

namespace Norviks {

/// Follows a target smoothly, at the offset at which it was placed. With smoothing off it sits on the target itself.
class SmoothGraphic final : public Component {
public:
    enum class UpdateType { Update, LateUpdate };
    enum class SmoothType { Lerp, SmoothDamp };

    /// The parent unless set.
    Ref<SceneObject> target;
    float lerpSpeed = 20;
    float smoothDampTime = 0.02f;
    /// Aims as far ahead of the target as it lags behind.
    bool extrapolatePosition = false;
    UpdateType updateType = UpdateType::Update;
    SmoothType smoothType = SmoothType::Lerp;
    bool enableSmooth = false;

    void ResetCurrentPosition() { _currentPosition = target->Position() + WorldOffset(); }

    void Fields(FieldTable& table) override;

private:
    void Awake() override;
    void OnEnable() override { ResetCurrentPosition(); }
    void Update() override;
    void LateUpdate() override;

    void Smooth();
    Vec3 StepToward(Vec3 goal);
    void MoveTo(Vec3 position);
    Vec3 WorldOffset() const { return Object().LocalToWorld() * Vec4(_localPositionOffset, 0); }

    Vec3 _currentPosition;
    Vec3 _localPositionOffset;
    Vec3 _refVelocity;
};

}  // namespace Norviks
