/*
 * Creates materials with settings for solid or blended surfaces, and holds the values that all
 * materials fall back on.
 */
#include "engine/render/Material.h"

#include "engine/core/PerRun.h"

namespace engine::render {
namespace {

PerRun<Properties> globals;

}  // namespace

MaterialPtr Material::Opaque(std::string_view shader) {
    return std::make_shared<Material>(shader);
}

MaterialPtr Material::Transparent(std::string_view shader, Blend blend) {
    auto material = std::make_shared<Material>(shader);
    material->state.blend = blend;
    // Without a depth write, a blended surface does not hide what is drawn behind it later.
    material->state.depth = Depth::Test;
    material->queue = kTransparentQueue;
    material->sortsByDistance = true;
    return material;
}

Properties& Material::Globals() {
    return *globals;
}

}  // namespace engine::render
