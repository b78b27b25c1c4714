/*
 * Builds a figure as a tree of joints with a list of balls, each bound to one joint, and draws
 * them with a single renderer. A joint that turns takes along its balls and the joints below it,
 * so the head's tilt also moves the ears.
 */
#include "app/art/figure/Figure.h"

namespace app::art {
namespace {

// The figure shader's variants.
constexpr float kWearsFace = 1;
constexpr float kWearsEmblem = 2;

/// The share of a settler's lean that evens out how the camera sees the near and the far rows.
constexpr float kLeanWeight = 0.3f;

// The feet hang 0.42 below the hips and are 0.16 in radius, so their soles come to 0.55 - 0.42 -
// 0.16 = -0.03, about the ground.
constexpr float kHipHeight = 0.55f;

MeshPart Wearing(MeshPart ball, float decal) {
    ball.variant = decal;
    return ball;
}

}  // namespace

// The quad reaches from -1 to 1, so the radii serve directly as its scale.
MeshPart Ball(SceneObject& bone, Vec3 center, Vec3 radii, float brightness) {
    return {UnitQuad(), bone, Placed(center, 0, radii), Dyed(brightness)};
}

Figure AddFigure(SceneObject& stance, render::MaterialPtr material) {
    SceneObject& hips = AddJoint(stance, "Hips", {0, kHipHeight, 0});
    SceneObject& spine = AddJoint(hips, "Spine");
    SceneObject& head = AddJoint(spine, "Head", {0, 0.36f, 0}, {-10, 0, 0});
    std::vector<MeshPart> balls{
        Wearing(Ball(hips, {}, {0.46f, 0.45f, 0.4f}), kWearsEmblem),
        Wearing(Ball(head, {0, 0.45f, 0}, {0.61f, 0.55f, 0.54f}), kWearsFace),
    };
    // `side` mirrors offsets and tilts. The names come out as "FootR" or "FootL" and must match
    // those in the clips.
    for (const auto& [suffix, side] : {std::pair("R", 1.0f), std::pair("L", -1.0f)}) {
        const auto named = [ending = std::string(suffix)](const char* joint) { return joint + ending; };
        SceneObject& foot = AddJoint(hips, named("Foot"), {0.23f * side, -0.42f, 0.13f});
        SceneObject& arm = AddJoint(spine, named("Arm"), {0.4f * side, 0.2f, 0.05f}, {0, 0, 28 * side});
        SceneObject& ear = AddJoint(head, named("Ear"), {0.53f * side, 0.72f, -0.04f}, {0, 0, 20 * side});
        balls.push_back(Ball(foot, {}, {0.19f, 0.16f, 0.23f}, 0.88f));
        balls.push_back(Ball(arm, {0, -0.2f, 0}, {0.14f, 0.25f, 0.14f}));
        balls.push_back(Ball(ear, {0, -0.2f, 0}, {0.14f, 0.26f, 0.16f}, 0.9f));
    }
    return {AddModel(stance, "Skin", std::move(balls), std::move(material)),
            spine.AddComponent<animation::OverrideRotation>(kLeanWeight)};
}

}  // namespace app::art
