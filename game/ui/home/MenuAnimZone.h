#pragma once

#include <vector>

#include "game/ui/home/CharacterMenu.h"

namespace Corvane::Quarrow::Scripts::UI {

/// The home screen's little scene: characters round a hole, in the colour of the next level's hardness.
class MenuAnimZone final : public Component, public HardnessMaterials {
public:
    /// Has the characters jump in, one after another.
    Task StartGame();

    void UpdateUI();
    void ReEnableCharacters();
    void UpdateHole() { ColorByNextLevel(*meshRenderer); }

    void Fields(FieldTable& table) override { ENGINE_FIELDS(table, characters, meshRenderer); }

    std::vector<Ref<CharacterMenu>> characters;
    Ref<render::MeshRenderer> meshRenderer;
};

}  // namespace Corvane::Quarrow::Scripts::UI
