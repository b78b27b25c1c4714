#include "game/gameplay/settlers/WoodBox.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/gameplay/session/IEditMode.h"

namespace Corvane::Quarrow::Scripts {
namespace {

constexpr float kFlyAwayHeight = 30;
constexpr float kFlyAwaySeconds = 1;
constexpr Vec3 kLyingFlat{90, 0, 0};

}  // namespace

void WoodBox::Awake() {
    if (!countLeftText) countLeftText = Object().GetComponentInChildren<ui::Text>();
    if (!meshCollider) meshCollider = Object().GetComponent<physics::Collider>();
}

void WoodBox::SetCountText(int count) {
    countLeftText->SetNumber(count);
    countLeftText->Object().SetEulerAngles(kLyingFlat);
    if (count <= 0 && !IsLevelEditMode()) DestroyBox();
}

void WoodBox::DestroyBox() {
    if (std::exchange(_isDestroying, true)) return;
    meshCollider->SetEnabled(false);  // seats may pass while it is still rising
    tween::MoveY(Object(), Object().Position().y + kFlyAwayHeight, kFlyAwaySeconds).OnComplete([this] {
        Destroy(Object());
    });
}

void WoodBox::GrabBoxData() {
    // Without the rounding noise of a rotation, which would change a level file at every save. Adding 0 ends a -0.
    constexpr float kStepsPerDegree = 1000;
    woodBoxData.position = Object().LocalPosition();
    woodBoxData.eulerAngle = glm::round(Object().LocalEulerAngles() * kStepsPerDegree) / kStepsPerDegree + 0.0f;
}

void WoodBox::Fields(FieldTable& table) {
    ENGINE_FIELDS(table, woodBoxData);
    table.AddOptional("countLeftText", countLeftText);
    table.AddOptional("meshCollider", meshCollider);
}

}  // namespace Corvane::Quarrow::Scripts
