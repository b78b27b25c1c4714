#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "tools/art/Prelude.h"

namespace PreviewStandaloneScripts {

/// Marks the renderer on its object as the one to outline, and holds the outline's look.
class OutlinePicker final : public Component {
public:
    Color colorOutline = kWhite;
    float outlineThicknes = 10;
    /// 0 .. 1.
    float fade = 0.3f;
    render::MaterialPtr outlineMaterialIn;

    /// To be called after an edit.
    void Refresh() const {
        if (!outlineMaterialIn) return;
        outlineMaterialIn->SetFloat("_Fade", fade);
        outlineMaterialIn->SetFloat("_OutlineWidth", -outlineThicknes);
        outlineMaterialIn->SetMainColor(colorOutline);
    }
};

}  // namespace PreviewStandaloneScripts
