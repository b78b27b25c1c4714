/*
 * Each camera view runs AddRenderPasses, which finds the active marker, hands its material and
 * renderer to the pass through Setup, and then calls Execute. Execute first draws the marked
 * object into a one-channel mask, then lays the outline over the camera's picture. The mask must
 * come first, because the composite samples the texture that it fills.
 */
#include "game/gameplay/outline/PerformanceOutlineRenderFeature.h"

#include <limits>

#include "engine/render/RasterPass.h"

using namespace engine;

namespace {

constexpr int kMaskPass = 0;
constexpr int kCompositePass = 1;

}  // namespace

void PerformanceOutlineRenderFeature::Awake() {
    render::Renderer::AddPass(this, renderPassEvent, [this](const render::View& view) { AddRenderPasses(view); });
}

void PerformanceOutlineRenderFeature::AddRenderPasses(const render::View& view) {
    // The marker is searched for only when the remembered one is gone or disabled, and its
    // material is copied at that moment.
    if (!m_CachedPicker || !m_CachedPicker->IsActiveAndEnabled()) {
        m_CachedPicker = PerformanceOutlinePicker::FindActive();
        if (!m_CachedPicker) return;
        outlineMaterial = m_CachedPicker->outlineMaterial;
    }
    if (m_CachedPicker->outlineMaterial != outlineMaterial) return;
    // The limit is the smallest positive float, so a fade of zero or below skips both passes.
    if (m_CachedPicker->fade <= std::numeric_limits<float>::denorm_min()) return;

    m_ScriptablePass.Setup(outlineMaterial, m_CachedPicker->TargetRenderer());
    m_ScriptablePass.Execute(view);
}

void PerformanceOutlineRenderFeature::BufferRenderPass::Setup(render::MaterialPtr material,
                                                              Ref<render::MeshRenderer> targetRenderer) {
    m_OutlineMaterial = std::move(material);
    m_TargetRenderer = targetRenderer;
}

void PerformanceOutlineRenderFeature::BufferRenderPass::Execute(const render::View& view) {
    if (!m_OutlineMaterial || !m_TargetRenderer) return;
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): drawing the mask changes the current target
    const render::Device::Target finalColorTarget = render::Device::CurrentTarget();
    // The picture's target was saved beforehand, so the mask can take over its row order and the
    // outline can still go to it.
    DrawMask({*m_OutlineMaterial, *m_TargetRenderer}, view, finalColorTarget.isTopRowFirst);
    DrawOutline({*m_OutlineMaterial, _objectBuffer, finalColorTarget}, view);
}

void PerformanceOutlineRenderFeature::BufferRenderPass::DrawMask(const ObjectRenderPassData& data,
                                                                 const render::View& view, bool isTopRowFirst) {
    // The buffer starts as one pixel and follows the view, so that mask and picture match pixel
    // for pixel.
    _objectBuffer.Resize(view.size);
    render::RasterPass pass{"Buffer Pass", "Outline Object Pass", "_OutlineObjectBuffer", _objectBuffer.AsTarget()};
    pass.target.isTopRowFirst = isTopRowFirst;  // the view's projection is made for the picture's row order
    pass.Run([&] {
        // The buffer is reused for every view, so an uncleared mask would still hold the object's
        // earlier silhouette.
        render::Device::Clear(kClear);
        _maskList.Begin(view);
        _maskList.UseMaterial(data.outlineMaterial, nullptr, kMaskPass);
        data.targetRenderer.SubmitParts(_maskList);
        _maskList.Draw();
    });
}

void PerformanceOutlineRenderFeature::BufferRenderPass::DrawOutline(const OutlineCompositePassData& data,
                                                                    const render::View& view) {
    const render::RasterPass pass{"Outline Pass", "Outline Composite Pass", "the camera's picture",
                                  data.finalColorTarget};
    pass.Run([&] {
        const render::Material& material = data.outlineMaterial;
        _propertyBlock.SetTexture("_BufferTexture", data.objectBufferTexture.Picture());
        if (render::ApplyMaterial(material, &_propertyBlock, material.ShaderPass(kCompositePass), view)) {
            // Alpha blending keeps the picture wherever the outline shader returns zero alpha.
            render::Device::DrawCoveringTriangle({.blend = render::Blend::Alpha});
        }
    });
}
