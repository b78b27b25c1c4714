#include "game/ui/home/MenuAnimZone.h"

#include "engine/tasks/Waits.h"

namespace Corvane::Quarrow::Scripts::UI {
namespace {

constexpr auto kTimeBetweenJumps = 300ms;

}  // namespace

Task MenuAnimZone::StartGame() {
    for (const Ref<CharacterMenu> character : characters) {
        character->Jump();
        co_await Delay(kTimeBetweenJumps);
    }
}

void MenuAnimZone::UpdateUI() {
    ReEnableCharacters();
    UpdateHole();
}

void MenuAnimZone::ReEnableCharacters() {
    for (const Ref<CharacterMenu>& character : characters) {
        character->Object().SetActive(true);

        // One that never left is not enabled anew, and would keep the colour of an earlier level.
        character->InitCharacter();
    }
}

}  // namespace Corvane::Quarrow::Scripts::UI
