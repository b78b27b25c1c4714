#pragma once

#include "engine/ui/Image.h"
#include "game/Prelude.h"

namespace Corvane::Quarrow::Scripts::UI {

/// One star of the rating panel, which hops when it changes. Its object carries the image.
class StarRate final : public Component {
public:
    void SetState(const ui::Sprite& sprite, bool isOn);

private:
    void Awake() override { _basePos = Object().LocalPosition(); }

    Vec3 _basePos;
};

}  // namespace Corvane::Quarrow::Scripts::UI
