#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "game/Prelude.h"

namespace Corvane::Quarrow::Scripts::UI {

/// Plays its object's entry animation at every enabling, and the idle loop after it.
class SkeletonRestartWhenEnabled final : public Component {
public:
    std::string animationName = "Apear";

    void PlayIdle();

    void Fields(FieldTable& table) override { ENGINE_FIELDS(table, animationName); }

private:
    void OnEnable() override;
};

}  // namespace Corvane::Quarrow::Scripts::UI
