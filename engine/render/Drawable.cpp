/*
 * Keeps the enabled drawables in the order of enabling; a span from Live holds only until that
 * list changes.
 */
#include "engine/render/Drawable.h"

#include "engine/core/PerRun.h"

namespace engine::render {
namespace {

PerRun<std::vector<Drawable*>> live;

}  // namespace

std::span<Drawable* const> Drawable::Live() {
    return *live;
}

void Drawable::OnEnable() {
    live->push_back(this);
}

void Drawable::OnDisable() {
    std::erase(*live, this);
}

}  // namespace engine::render
