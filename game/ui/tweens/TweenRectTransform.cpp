/*
 * Reads the poses of two rectangles and writes a blend of them to a third, part by part as the
 * toggles allow.
 */
#include "game/ui/tweens/TweenRectTransform.h"

namespace Corvane::Quarrow::Scripts::UI {
namespace {

TweenRectTransform::Pose PoseOf(const ui::Rect& rect) {
    const SceneObject& object = rect.Object();
    return {object.LocalPosition(), object.Rotation(), object.LocalScale()};
}

}  // namespace

TweenRectTransform::Pose TweenRectTransform::Current() const {
    // Without a target this is the default pose, with no rotation and a scale of 1.
    return target ? PoseOf(*target) : Pose();
}

void TweenRectTransform::Interpolate(float factor) {
    if (!from || !to || !target) return;
    // Both ends are read on each update, so they may move during the animation.
    const Pose start = PoseOf(*from);
    const Pose end = PoseOf(*to);
    SceneObject& object = target->Object();
    // `mix` does not clamp: between 0 and 10, a factor of 1.1 gives 11.
    if (togglePosition) object.SetLocalPosition(glm::mix(start.localPosition, end.localPosition, factor));
    if (toggleRotation) object.SetRotation(glm::slerp(start.rotation, end.rotation, factor));
    if (toggleLocalScale) object.SetLocalScale(glm::mix(start.localScale, end.localScale, factor));
}

}  // namespace Corvane::Quarrow::Scripts::UI
