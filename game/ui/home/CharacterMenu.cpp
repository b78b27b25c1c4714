/*
 * Plays a random idle every 5 to 10 seconds until Jump ends the loop, hides the shadow and has the
 * object deactivated. Enabling it again restores the shadow, restarts the loop and recolours the
 * mesh.
 */
#include "game/ui/home/CharacterMenu.h"

#include "engine/core/Random.h"
#include "engine/tasks/Waits.h"

namespace Corvane::Quarrow::Scripts::UI {
namespace {

constexpr float kShortestIdleSeconds = 5;
constexpr float kLongestIdleSeconds = 10;
constexpr float kJumpSeconds = 1;

}  // namespace

void CharacterMenu::Jump() {
    // The idle loop ends first, so no idle can cut into the jump.
    StopAllRoutines();
    if (animator) {
        animator->Rebind();
        animator->Play("Jump_Ui");
    }
    shadow->SetActive(false);
    After(this, kJumpSeconds, [this] { Object().SetActive(false); }, TimeBase::Real);
}

Task CharacterMenu::RandomIdleLoop() {
    while (true) {
        co_await Delay(Random::Range(kShortestIdleSeconds, kLongestIdleSeconds));
        // Tested after the delay, so an empty list still waits each round instead of spinning.
        if (!animator || idlingNameList.empty()) continue;
        const int pick = Random::Range(0, static_cast<int>(idlingNameList.size()));
        animator->Play(idlingNameList[static_cast<std::size_t>(pick)]);
    }
}

void CharacterMenu::Fields(FieldTable& table) {
    table.AddOptional("animator", animator);
    ENGINE_FIELDS(table, idlingNameList, skinnedMeshRenderer, shadow);
}

void CharacterMenu::OnEnable() {
    shadow->SetActive(true);
    RandomIdling();
    InitCharacter();
}

}  // namespace Corvane::Quarrow::Scripts::UI
