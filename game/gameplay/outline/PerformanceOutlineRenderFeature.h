#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "game/gameplay/outline/PerformanceOutlinePicker.h"

/// Outlines the object of the first active `PerformanceOutlinePicker` in every camera's picture, for as long as this
/// component exists. It costs nothing while there is no such marker.
class PerformanceOutlineRenderFeature final : public engine::Component {
public:
    /// Draws the marked object into a mask, and then the outline of that mask over the picture.
    class BufferRenderPass {
    public:
        void Setup(engine::render::MaterialPtr material, engine::Ref<engine::render::MeshRenderer> targetRenderer);
        void Execute(const engine::render::View& view);

    private:
        struct ObjectRenderPassData {
            const engine::render::Material& outlineMaterial;
            engine::render::MeshRenderer& targetRenderer;
        };

        struct OutlineCompositePassData {
            const engine::render::Material& outlineMaterial;
            engine::render::RenderTexture& objectBufferTexture;
            engine::render::Device::Target finalColorTarget;
        };

        void DrawMask(const ObjectRenderPassData& data, const engine::render::View& view, bool isTopRowFirst);
        void DrawOutline(const OutlineCompositePassData& data, const engine::render::View& view);

        engine::render::MaterialPtr m_OutlineMaterial;
        engine::Ref<engine::render::MeshRenderer> m_TargetRenderer;
        engine::render::RenderTexture _objectBuffer{{1, 1}, engine::render::PixelFormat::Red};
        engine::render::DrawList _maskList;
        engine::render::Properties _propertyBlock;
    };

    /// Read once, when the component wakes up.
    engine::render::PassEvent renderPassEvent = engine::render::PassEvent::BeforeOpaques;

private:
    void Awake() override;

    void AddRenderPasses(const engine::render::View& view);

    BufferRenderPass m_ScriptablePass;
    engine::Ref<PerformanceOutlinePicker> m_CachedPicker;
    engine::render::MaterialPtr outlineMaterial;
};
