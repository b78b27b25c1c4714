#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/animation/Animatable.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/mesh/Mesh.h"

namespace engine::render {

/// One mesh of a model.
struct MeshPart {
    MeshPtr mesh;

    /// What the part moves with; the renderer's own object when empty.
    Ref<SceneObject> bone;
    std::optional<Mat4> offset;

    /// These two reach the shader as they are.
    Color tint = kWhite;
    float variant = 0;

    bool operator==(const MeshPart&) const = default;
};

/// Parts that never change, so that many renderers can share them.
using Model = std::shared_ptr<const std::vector<MeshPart>>;

/// Draws a model, made of one mesh or of several rigid parts, once with each of its materials.
class MeshRenderer final : public Drawable, public animation::Animatable {
public:
    MeshRenderer() = default;
    MeshRenderer(Model model, MaterialPtr material) : _model(std::move(model)), _slots{{std::move(material)}} {}
    MeshRenderer(std::vector<MeshPart> parts, MaterialPtr material);
    MeshRenderer(MeshPtr mesh, MaterialPtr material);

    std::span<const MeshPart> Parts() const { return _model ? std::span(*_model) : std::span<const MeshPart>(); }

    int MaterialCount() const { return static_cast<int>(_slots.size()); }

    /// Null for an empty slot, which draws nothing.
    MaterialPtr SharedMaterial(int slot = 0) const;
    void SetMaterial(MaterialPtr material, int slot = 0);

    /// The slot's material as a copy that only this renderer uses, made on the first call. Throws for an empty slot.
    Material& OwnMaterial(int slot = 0);

    void Submit(DrawList& list) const override;

    /// Adds the model to a list that already has its material.
    void SubmitParts(DrawList& list) const;

    /// A clip animates a float of `overrides`.
    float AnimatedValue(PropertyId channel) const override { return overrides.GetFloat(channel); }
    void SetAnimatedValue(PropertyId channel, float value) override { overrides.SetFloat(channel, value); }

    /// Values that hold over those of every material, without copying it.
    Properties overrides;

private:
    struct Slot {
        MaterialPtr material;
        bool isOwn = false;
    };

    Model _model;
    std::vector<Slot> _slots;
};

}  // namespace engine::render
