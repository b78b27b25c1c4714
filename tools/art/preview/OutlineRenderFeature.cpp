/*
 * Draws one chosen renderer again with the inner outline material, in a pass that Awake registers
 * with the renderer.
 */
#include "tools/art/preview/OutlineRenderFeature.h"

#include "engine/scene/Scenes.h"
#include "tools/art/preview/OutlinePicker.h"

namespace PreviewStandaloneScripts {

void OutlineRenderPass::Execute(const render::View& view) {
    if (!_outlineMaterialOut || !_outlineMaterialIn) return;
    // The search is repeated for each view until a picker with a renderer turns up; after that the
    // found renderer is kept.
    if (!_outlineRenderer) {
        const Ref<OutlinePicker> picker = Scenes::FindComponent<OutlinePicker>();
        if (picker) _outlineRenderer = picker->Object().GetComponent<render::MeshRenderer>();
        if (!_outlineRenderer) return;
    }
    _list.Begin(view);
    _list.UseMaterial(*_outlineMaterialIn);
    _outlineRenderer->SubmitParts(_list);
    _list.Draw();
}

void OutlineRenderFeature::Awake() {
    render::Renderer::AddPass(this, settings.renderPassEvent, [this](const render::View& view) {
        if (settings.outlineMaterialOut && settings.outlineMaterialIn) _outlinePass.Execute(view);
    });
}

}  // namespace PreviewStandaloneScripts
