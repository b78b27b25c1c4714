#include "game/gameplay/outline/PerformanceOutlineRenderFeature.h"

#include <limits>

using namespace engine;

namespace {

constexpr int kMaskPass = 0;
constexpr int kCompositePass = 1;

}  // namespace

void PerformanceOutlineRenderFeature::Awake() {
    render::Renderer::AddPass(this, renderPassEvent, [this](const render::View& view) { AddRenderPasses(view); });
}

void PerformanceOutlineRenderFeature::AddRenderPasses(const render::View& view) {
    if (!m_CachedPicker || !m_CachedPicker->IsActiveAndEnabled()) {
        m_CachedPicker = PerformanceOutlinePicker::FindActive();
        if (!m_CachedPicker) return;
        outlineMaterial = m_CachedPicker->outlineMaterial;
    }
    if (m_CachedPicker->outlineMaterial != outlineMaterial) return;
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
    const render::Device::Target finalColorTarget = render::Device::CurrentTarget();
    DrawMask(view, finalColorTarget.isTopRowFirst);
    render::Device::SetTarget(finalColorTarget);
    DrawOutline(view);
}

void PerformanceOutlineRenderFeature::BufferRenderPass::DrawMask(const render::View& view, bool isTopRowFirst) {
    _objectBuffer.Resize(view.size);
    render::Device::Target mask = _objectBuffer.AsTarget();
    mask.isTopRowFirst = isTopRowFirst;  // the view's projection is made for the picture's row order
    render::Device::SetTarget(mask);
    render::Device::Clear(kClear);

    _maskList.Begin(view);
    _maskList.UseMaterial(*m_OutlineMaterial, nullptr, kMaskPass);
    m_TargetRenderer->SubmitParts(_maskList);
    _maskList.Draw();
}

void PerformanceOutlineRenderFeature::BufferRenderPass::DrawOutline(const render::View& view) {
    _propertyBlock.SetTexture("_BufferTexture", _objectBuffer.Picture());
    if (render::ApplyMaterial(*m_OutlineMaterial, &_propertyBlock, m_OutlineMaterial->ShaderPass(kCompositePass),
                              view)) {
        render::Device::DrawCoveringTriangle({.blend = render::Blend::Alpha});
    }
}
