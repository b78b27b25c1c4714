/*
 * Puts each message on one shared toast object and schedules its closing, so a new message
 * replaces the one on screen.
 */
#include "game/ui/common/ToastManager.h"

#include "engine/ui/Text.h"
#include "framework/ui/effects/UIEffect.h"
#include "framework/utils/Scheduler.h"

namespace Corvane::Quarrow::Scripts::UI {
namespace {

constexpr float kToastSeconds = 2;

}  // namespace

void ToastManager::ShowToast(std::string_view message) {
    // Switching it off first starts its show animation afresh.
    toast->SetActive(false);
    toast->SetActive(true);
    toast->GetComponentInChildren<ui::Text>()->SetText(message);

    // Without this, a message shown 1.5 seconds after another would be closed by the older timer
    // after half a second.
    _hideToastCts.Cancel();
    _hideToastCts = Norviks::Runtime::Utils::Scheduler::SetTimeout(
        toast, [toast = toast] { toast->GetComponent<Norviks::Runtime::UI::UIEffect>()->Close(); }, kToastSeconds);
}

}  // namespace Corvane::Quarrow::Scripts::UI
