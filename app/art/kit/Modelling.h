#pragma once

#include <string>

#include "app/Prelude.h"
#include "engine/core/PerRun.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/mesh/MeshBuilder.h"
#include "engine/ui/Text.h"

namespace app::art {

using render::MeshBuilder;
using render::MeshPart;
using render::MeshPtr;
using render::MeshRenderer;

/// What `make` gives, made once in a run. Everything that shares a mesh is drawn together.
template <auto make>
const auto& Shared() {
    struct Holder {
        decltype(make()) value = make();
    };
    static PerRun<Holder> holder;
    return holder->value;
}

/// Paint that stays as it is under any material.
constexpr Color Fixed(std::uint32_t rgb) {
    return Color::Rgb(rgb, 0);
}

/// Paint that takes the material's colour, darkened to `brightness`.
constexpr Color Dyed(float brightness = 1) {
    return {brightness, brightness, brightness, 1};
}

inline constexpr Color kSnow = Fixed(0xFFFFFF);
inline constexpr Color kNavy = Fixed(0x1D2160);
inline constexpr Color kSteel = Fixed(0xCBD4E8);
inline constexpr Color kDarkSteel = Fixed(0x6C779E);
inline constexpr Color kGold = Fixed(0xFFC62E);

Mat4 Placed(Vec3 position, float yawDegrees = 0, Vec3 scale = Vec3(1));

/// A level square from -1 to 1, for the shaders that draw their own shapes.
MeshPtr UnitQuad();

/// The run's one copy of these parts. The pools hold hundreds of seats, in a few dozen different pieces.
render::Model SharedModel(std::vector<MeshPart> parts);

SceneObject& AddJoint(SceneObject& parent, std::string name, Vec3 position = {}, Vec3 eulerDegrees = {});
MeshRenderer& AddModel(SceneObject& parent, std::string name, MeshPtr mesh, render::MaterialPtr material,
                       Vec3 position = {});
MeshRenderer& AddModel(SceneObject& parent, std::string name, std::vector<MeshPart> parts,
                       render::MaterialPtr material);
MeshRenderer& AddModel(SceneObject& parent, std::string name, render::Model model, render::MaterialPtr material);

/// A white number with an outline that lies flat, on a canvas of its own. It shrinks to fit `width`.
ui::Text& AddLabel(SceneObject& parent, Vec3 position, float fontSize, float width, Color outline = kNavy);

}  // namespace app::art
