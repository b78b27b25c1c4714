#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "tools/art/Prelude.h"

namespace PreviewStandaloneScripts {

/// Draws the renderer of the scene's first `OutlinePicker` once more, with the inner material. The outer material is
/// never drawn, but without it there is no outline.
class OutlineRenderPass {
public:
    OutlineRenderPass(render::MaterialPtr materialOut, render::MaterialPtr materialIn)
        : _outlineMaterialOut(std::move(materialOut)), _outlineMaterialIn(std::move(materialIn)) {}

    void Execute(const render::View& view);

private:
    render::MaterialPtr _outlineMaterialOut;
    render::MaterialPtr _outlineMaterialIn;
    Ref<render::MeshRenderer> _outlineRenderer;
    render::DrawList _list;
};

/// Adds the outline pass to every camera's picture.
class OutlineRenderFeature final : public Component {
public:
    struct Settings {
        render::MaterialPtr outlineMaterialOut;
        render::MaterialPtr outlineMaterialIn;
        render::PassEvent renderPassEvent = render::PassEvent::BeforeOpaques;
    };

    explicit OutlineRenderFeature(Settings initial)
        : settings(std::move(initial)), _outlinePass(settings.outlineMaterialOut, settings.outlineMaterialIn) {}

    Settings settings;

private:
    void Awake() override;

    OutlineRenderPass _outlinePass;
};

}  // namespace PreviewStandaloneScripts
