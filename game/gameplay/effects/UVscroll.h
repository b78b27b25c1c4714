#pragma once

#include "engine/render/MeshRenderer.h"
#include "game/Prelude.h"

namespace Corvane::Quarrow::Scripts {

/// Slides the main texture of one material of its object's renderer. The shader reads the offset as "_MainTexOffset".
class UVscroll final : public Component {
public:
    void Fields(FieldTable& table) override { ENGINE_FIELDS(table, materialId, scrollSpeedX, scrollSpeedY); }

    int materialId = 0;
    float scrollSpeedX = 0.5f;
    float scrollSpeedY = 0.5f;
    Ref<render::MeshRenderer> rend;

private:
    void Start() override { rend = Object().GetComponent<render::MeshRenderer>(); }
    void Update() override;
};

}  // namespace Corvane::Quarrow::Scripts
