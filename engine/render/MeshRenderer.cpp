/*
 * Submits every part of a model once for each filled material slot, so two materials draw the
 * model twice. Slots share their materials with other renderers until OwnMaterial replaces one
 * with a copy.
 */
#include "engine/render/MeshRenderer.h"

#include <stdexcept>

#include "engine/render/DrawList.h"

namespace engine::render {

MeshRenderer::MeshRenderer(std::vector<MeshPart> parts, MaterialPtr material)
    : MeshRenderer(std::make_shared<const std::vector<MeshPart>>(std::move(parts)), std::move(material)) {}

MeshRenderer::MeshRenderer(MeshPtr mesh, MaterialPtr material)
    : MeshRenderer(std::vector{MeshPart{std::move(mesh)}}, std::move(material)) {}

MaterialPtr MeshRenderer::SharedMaterial(int slot) const {
    return slot >= 0 && slot < MaterialCount() ? _slots[static_cast<std::size_t>(slot)].material : nullptr;
}

void MeshRenderer::SetMaterial(MaterialPtr material, int slot) {
    const auto index = static_cast<std::size_t>(slot);
    if (slot >= MaterialCount()) _slots.resize(index + 1);
    // A negative slot becomes a huge index, at which at() throws. The new entry is marked as not
    // its own, so the next OwnMaterial copies it instead of changing the caller's material.
    _slots.at(index) = {std::move(material)};
}

Material& MeshRenderer::OwnMaterial(int slot) {
    if (!SharedMaterial(slot)) throw std::logic_error(Describe() + " has no such material.");
    Slot& entry = _slots[static_cast<std::size_t>(slot)];
    if (!entry.isOwn) entry = {entry.material->Clone(), true};
    return *entry.material;
}

void MeshRenderer::Submit(DrawList& list) const {
    for (const Slot& slot : _slots) {
        if (!slot.material) continue;
        list.UseMaterial(*slot.material, &overrides);
        SubmitParts(list);
    }
}

void MeshRenderer::SubmitParts(DrawList& list) const {
    for (const MeshPart& part : Parts()) {
        const Mat4& toWorld = (part.bone ? *part.bone : Object()).LocalToWorld();
        // The offset is applied first, within the space of the bone or object.
        if (part.mesh) list.Add(*part.mesh, part.offset ? toWorld * *part.offset : toWorld, part.tint, part.variant);
    }
}

}  // namespace engine::render
