/*
 * Small helpers that the models are put together with: placement matrices, shared meshes and
 * models, and child objects with a renderer or a label. The overloads of AddModel differ in what
 * they draw, a mesh, a list of parts or a finished model, and return the renderer, from which
 * callers reach the new object.
 */
#include "app/art/kit/Modelling.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/ui/Canvas.h"

namespace app::art {
namespace {

constexpr float kLabelOutlineWidth = 0.1f;

PerRun<std::vector<render::Model>> sharedModels;

MeshPtr MakeUnitQuad() {
    return MeshBuilder().Quad({2, 2}).Build();
}

}  // namespace

Mat4 Placed(Vec3 position, float yawDegrees, Vec3 scale) {
    // Read from right to left: a point is scaled along its own axes, then turned, then moved. In
    // another order, the scale would stretch the offset as well.
    return glm::scale(glm::translate(Mat4(1), position) * glm::mat4_cast(FromYaw(yawDegrees)), scale);
}

MeshPtr UnitQuad() {
    return Shared<MakeUnitQuad>();
}

// Gives an earlier model if its parts are equal, so that seats of the same shape share one. The
// search is linear and nothing is removed here, so it suits parts that repeat, not ones that
// change constantly.
render::Model SharedModel(std::vector<MeshPart> parts) {
    const auto found = std::ranges::find_if(*sharedModels, [&](const render::Model& model) { return *model == parts; });
    if (found != sharedModels->end()) return *found;
    return sharedModels->emplace_back(std::make_shared<const std::vector<MeshPart>>(std::move(parts)));
}

SceneObject& AddJoint(SceneObject& parent, std::string name, Vec3 position, Vec3 eulerDegrees) {
    SceneObject& joint = parent.AddChild(std::move(name));
    joint.SetLocalPosition(position);
    joint.SetLocalEulerAngles(eulerDegrees);
    return joint;
}

MeshRenderer& AddModel(SceneObject& parent, std::string name, MeshPtr mesh, render::MaterialPtr material,
                       Vec3 position) {
    return AddJoint(parent, std::move(name), position).AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
}

MeshRenderer& AddModel(SceneObject& parent, std::string name, std::vector<MeshPart> parts,
                       render::MaterialPtr material) {
    return parent.AddChild(std::move(name)).AddComponent<MeshRenderer>(std::move(parts), std::move(material));
}

MeshRenderer& AddModel(SceneObject& parent, std::string name, render::Model model, render::MaterialPtr material) {
    return parent.AddChild(std::move(name)).AddComponent<MeshRenderer>(std::move(model), std::move(material));
}

ui::Text& AddLabel(SceneObject& parent, Vec3 position, float fontSize, float width, Color outline) {
    SceneObject& canvas = ui::AddWorldCanvas(parent, "Canvas", {width, fontSize * 1.6f}).Object();
    canvas.SetLocalPosition(position);
    // The quarter turn lays the canvas flat, so that the number is read from above.
    canvas.SetLocalEulerAngles({90, 0, 0});

    ui::Text& label = ui::Add<ui::Text>(canvas, "Number");
    label.fontSize = fontSize;
    label.outline = {outline.WithAlpha(1), kLabelOutlineWidth};
    return label;
}

}  // namespace app::art
