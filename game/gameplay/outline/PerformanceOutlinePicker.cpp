/*
 * Copies outline settings into a material and keeps a list of the enabled pickers. Enabling adds a
 * picker to the list, finds its renderer and refreshes the material; disabling takes it off again.
 */
#include "game/gameplay/outline/PerformanceOutlinePicker.h"

#include "engine/core/PerRun.h"

using namespace engine;

namespace {

PerRun<std::vector<Ref<PerformanceOutlinePicker>>> activePickers;

}  // namespace

// With several enabled, the one enabled earliest wins; once it is disabled, the next in line takes
// over.
Ref<PerformanceOutlinePicker> PerformanceOutlinePicker::FindActive() {
    return activePickers->empty() ? nullptr : activePickers->front();
}

// Later changes to the fields reach the material only through another call.
void PerformanceOutlinePicker::Refresh() {
    if (!outlineMaterial) return;
    outlineMaterial->SetFloat("_Fade", fade);
    outlineMaterial->SetFloat("_OutlineWidth", outlineThickness);
    outlineMaterial->SetColor("_Color", colorOutline);
    outlineMaterial->SetInt("_Performance", static_cast<int>(qualityMode));
}

void PerformanceOutlinePicker::Fields(FieldTable& table) {
    ENGINE_FIELDS(table, qualityMode, colorOutline, outlineThickness, fade);
}

void PerformanceOutlinePicker::OnEnable() {
    activePickers->emplace_back(this);
    TakeRendererAndRefresh();
}

void PerformanceOutlinePicker::OnDisable() {
    std::erase(*activePickers, Ref(this));
}

void PerformanceOutlinePicker::TakeRendererAndRefresh() {
    // Looked up again only while none is cached, so enabling repeatedly reuses the first one
    // found.
    if (!_cachedRenderer) _cachedRenderer = Object().GetComponent<render::MeshRenderer>();
    Refresh();
}
