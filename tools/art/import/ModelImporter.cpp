/*
 * Reads the bricks below the importer's object into stage data. `ImportModel` works in two passes:
 * `AssignSlots` gives the bricks fresh slots and ids, then `Connect` casts rays between them. A
 * scan also writes to the slots it meets, so a slot can still grow while other bricks are handled,
 * and slots are copied into the result after both passes. The palette fills up as slots are made,
 * and a colour's name is its index there.
 */
#include "tools/art/import/ModelImporter.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "tools/art/import/BrickEditor.h"
#include "tools/art/import/BrickSlotHolder.h"

namespace Quarrow::Quarrow_Art::Scripts {
namespace {

using Holders = std::vector<Ref<BrickSlotHolder>>;
using Palette = std::vector<render::MaterialPtr>;

constexpr float kOwnHeight = -1;
constexpr int kModelReach = 100;

bool NamesABrick(std::string_view name) {
    // "BrickSubType" does not contain "BrickType", so the two marks cannot be mistaken for each
    // other.
    return strings::Contains(name, kMainBrickMark) || strings::Contains(name, kSubBrickMark);
}

/// An earlier import has renamed the bricks, and left their shapes in their slots.
std::string ShapeOf(const SceneObject& child) {
    const Ref<BrickSlotHolder> holder = child.GetComponent<BrickSlotHolder>();
    return holder && !NamesABrick(child.Name()) ? holder->slot.shapeID : child.Name();
}

/// To a thousandth of a degree, or a right angle could come back as 89.99999 and be truncated to 89.
Vec3 AnglesOf(const SceneObject& brick) {
    constexpr float kStepsPerDegree = 1000;
    // The remainder is taken after rounding: 359.9999 becomes 360 and then 0, and -90 becomes 270.
    return glm::mod(glm::round(brick.LocalEulerAngles() * kStepsPerDegree) / kStepsPerDegree, 360.0f);
}

std::string ColorNameIn(Palette& palette, const render::MaterialPtr& material) {
    // For a material not seen before, the index equals the palette's size, which is just where
    // `push_back` puts it. Materials are compared as pointers, so two with equal colours stay
    // separate entries.
    const auto index = std::ranges::find(palette, material) - palette.begin();
    if (index == std::ssize(palette)) palette.push_back(material);
    return std::to_string(index);
}

BrickFormationSlot MakeSlot(const SceneObject& brick, std::string shape, Palette& palette) {
    const Ref<BrickEditor> editor = brick.GetComponentInChildren<BrickEditor>();
    if (!editor || !editor->brickMaterial) throw std::runtime_error("The brick " + brick.Path() + " has no material");

    const Vec3 place = brick.LocalPosition();
    const Vec3 angles = AnglesOf(brick);
    const int layer = RoundToInt(place.y);
    // A main brick above layer 0 needs support, and `Connect` relies on this flag. It is worked
    // out before `shape` is moved into the slot.
    const bool canAlwaysPlace = layer == 0 || !strings::Contains(shape, kMainBrickMark);
    return {.slotID = brick.SiblingIndex(),
            .position = {RoundToInt(place.x), layer, RoundToInt(place.z)},
            .shapeID = std::move(shape),
            .colorName = ColorNameIn(palette, editor->brickMaterial),
            .rotation = TruncateToInt(angles.y),
            .fullRotation = angles,
            .height = editor->brickHeight,
            .canAlwayPlace = canAlwaysPlace,
            .layer = layer};
}

/// The holders of the model's bricks, each with a fresh slot.
Holders AssignSlots(const SceneObject& model, Palette& palette) {
    Holders holders;
    for (SceneObject& child : model.Children()) {
        const std::string shape = ShapeOf(child);
        if (!NamesABrick(shape)) continue;

        Ref<BrickSlotHolder> holder;
        // A main brick may carry its holder on a child object, which is then reused.
        if (strings::Contains(shape, kMainBrickMark)) holder = child.GetComponentInChildren<BrickSlotHolder>();
        if (!holder) holder = child.GetOrAddComponent<BrickSlotHolder>();
        // Replacing the whole slot drops the connections of an earlier import. It also overwrites
        // the old shape, which `ShapeOf` had to read first.
        holder->slot = MakeSlot(child, shape, palette);
        // The name comes from the slot's id, so the slot must be in place.
        holder->SetName();
        holders.push_back(holder);
    }
    return holders;
}

void Connect(BrickSlotHolder& holder) {
    std::vector<int> found;
    const auto scan = [&](Vec3 direction) {
        for (const Ref<BrickSlotHolder> other : holder.ScanBrick(direction, kOwnHeight))
            found.push_back(other->slot.slotID);
    };
    scan(-kUp);
    // At this point `found` holds just what lies below. A raised main brick with nothing there
    // looks for support at its four sides. The scan upwards has to come later, or a brick on top
    // would pass for support.
    if (found.empty() && !holder.slot.canAlwayPlace) {
        for (const Vec3& side : {kForward, -kForward, -kRight, kRight}) scan(side);
    }
    scan(kUp);
    holder.slot.connections.insert(holder.slot.connections.end(), found.begin(), found.end());
}

/// From the first slot to the last along each axis, so a single brick measures 0.
WholeVector Dimensions(const std::vector<BrickFormationSlot>& slots) {
    // The extremes start the wrong way round, so the first slot replaces both. Slots at x = 2 and
    // x = 5 then measure 3.
    glm::ivec3 low(kModelReach);
    glm::ivec3 high(-kModelReach);
    for (const BrickFormationSlot& slot : slots) {
        const glm::ivec3 place(slot.position.x, slot.position.y, slot.position.z);
        low = glm::min(low, place);
        high = glm::max(high, place);
    }
    return {high.x - low.x, high.y - low.y, high.z - low.z};
}

SilhouetteMeshData Silhouette(const render::Mesh& mesh) {
    SilhouetteMeshData data{.triangles = {mesh.Indices().begin(), mesh.Indices().end()}};
    for (const render::Vertex& vertex : mesh.Vertices()) data.vertices.push_back(vertex.position);
    return data;
}

}  // namespace

StageData ModelImporter::ImportModel() {
    Palette palette;
    const Holders bricks = AssignSlots(Object(), palette);
    // Needs the ids and heights of all bricks, so it cannot be merged into the first pass.
    // Decorations cast no rays.
    for (const Ref<BrickSlotHolder> holder : Object().GetComponentsInChildren<BrickSlotHolder>()) {
        if (!holder->IsSubBrick()) Connect(*holder);
    }

    StageData result;
    for (const Ref<BrickSlotHolder> brick : bricks) {
        const bool isMain = strings::Contains(brick->slot.shapeID, kMainBrickMark);
        (isMain ? result.formationSlots : result.subFormationSlots).push_back(brick->slot);
    }
    // The names repeat the indices that `ColorNameIn` gave the slots, so the order of the palette
    // must not change in between.
    for (std::size_t index = 0; index < palette.size(); ++index) {
        result.serializedBrickColors.push_back(
            {std::to_string(index), palette[index]->MainColor(), palette[index]->GetColor("_ShadowColor")});
    }
    ModelConfig& config = result.modelConfig;
    config.modelName = Object().Name();
    // Size and count come from the main bricks; decorations are left out of both.
    config.modelDimensions = Dimensions(result.formationSlots);
    config.modelBrickCount = static_cast<int>(result.formationSlots.size());
    if (silhouetteMesh) config.silhouetteMeshData = Silhouette(*silhouetteMesh);

    Log::Info("{}", json::ToText(result, json::Style::Pretty));
    return result;
}

}  // namespace Quarrow::Quarrow_Art::Scripts
