/*
 * Gives a renderer the green, red or purple material for a Normal, Hard or Superhard next level;
 * another value leaves its material alone.
 */
#include "game/ui/home/HardnessMaterials.h"

#include "game/data/Database.h"

namespace Corvane::Quarrow::Scripts::UI {

void HardnessMaterials::ColorByNextLevel(render::MeshRenderer& renderer) const {
    switch (Database::Instance().PreviewNextLevelHardness(0)) {
        case Hardness::Normal: renderer.SetMaterial(green); break;
        case Hardness::Hard: renderer.SetMaterial(red); break;
        case Hardness::Superhard: renderer.SetMaterial(purple); break;
    }
}

}  // namespace Corvane::Quarrow::Scripts::UI
