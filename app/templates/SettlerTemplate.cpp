/*
 * Assembles a settler on a given root: one trigger, two round blockers, and the parts of its look,
 * all handed to the Settler component. The blockers sit on different layers, and the one for
 * barriers is switched off until something activates it.
 */
#include "app/templates/SettlerTemplate.h"

#include "app/art/SettlerLook.h"
#include "app/templates/Colliders.h"
#include "game/gameplay/settlers/Settler.h"

namespace app {
namespace {

using physics::Shape;

/// The trigger lies well inside both blockers, so whatever they stop never reaches it.
constexpr float kTriggerRadius = 0.45f;
// Leaves a margin of 0.15 round the trigger.
constexpr float kBlockerRadius = 0.6f;
// Slightly wider than the ordinary blocker, by 0.02.
constexpr float kBarrierRadius = 0.62f;

}  // namespace

void BuildSettler(SceneObject& root) {
    AddTrigger(root, {Shape::Circle({}, kTriggerRadius)});
    auto& settler = root.AddComponent<Settler>();
    settler.settlerCollider = AddSolid(root, "Blocker", {Shape::Circle({}, kBlockerRadius)});
    settler.settlerBarrierCollider =
        AddSolid(root, "BarrierBlocker", {Shape::Circle({}, kBarrierRadius)}, BoardLayers::kSettlerBarrier);
    // A new settler therefore starts with only the ordinary blocker in force.
    settler.settlerBarrierCollider->SetActive(false);

    const art::SettlerLook look = art::AddSettlerLook(root);
    settler.animator = look.animator;
    settler.settlerVisual = look.visual;
    settler.bodyRenderer = look.bodyRenderer;
    settler.spineBend = look.spineBend;
    settler.bombVisual = look.bombVisual;
    settler.bombTimerText = look.bombTimerText;
    settler.handBooster = look.handBooster;
    settler.keyVisual = look.keyVisual;
    settler.hammer = look.hammer;
}

}  // namespace app
