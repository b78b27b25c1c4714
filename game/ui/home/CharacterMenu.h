#pragma once

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "game/ui/home/HardnessMaterials.h"

namespace Corvane::Quarrow::Scripts::UI {

/// One character of the home screen. It fidgets now and then until it is told to jump into the hole.
class CharacterMenu final : public Component, public HardnessMaterials {
public:
    /// Its object is deactivated a second later.
    void Jump();

    void InitCharacter() { ColorByNextLevel(*skinnedMeshRenderer); }
    void RandomIdling() { StartRoutine(RandomIdleLoop()); }
    Task RandomIdleLoop();

    void Fields(FieldTable& table) override;

    Ref<animation::Animator> animator;
    std::vector<std::string> idlingNameList;
    Ref<render::MeshRenderer> skinnedMeshRenderer;
    Ref<SceneObject> shadow;

private:
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }
};

}  // namespace Corvane::Quarrow::Scripts::UI
