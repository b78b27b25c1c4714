#pragma once

#include "engine/render/MeshRenderer.h"

/// Marks the object that `PerformanceOutlineRenderFeature` outlines, and holds the outline's settings.
class PerformanceOutlinePicker final : public engine::Component {
public:
    enum class QualityMode { Low = 1, Medium, High, Ultra };

    /// The first that is active and enabled.
    static engine::Ref<PerformanceOutlinePicker> FindActive();

    /// Writes the settings into the material itself, so everything that is drawn with it sees them.
    void Refresh();

    engine::Ref<engine::render::MeshRenderer> TargetRenderer() const { return _cachedRenderer; }

    void Fields(engine::FieldTable& table) override;

    QualityMode qualityMode = QualityMode::Low;
    engine::Color colorOutline = engine::kWhite;
    float outlineThickness = 1;
    float fade = 1;

    /// Pass 0 of its shader draws the object's mask, and pass 1 the outline round that mask.
    engine::render::MaterialPtr outlineMaterial;

private:
    void Awake() override { TakeRendererAndRefresh(); }
    void OnEnable() override;
    void OnDisable() override;

    void TakeRendererAndRefresh();

    engine::Ref<engine::render::MeshRenderer> _cachedRenderer;
};
