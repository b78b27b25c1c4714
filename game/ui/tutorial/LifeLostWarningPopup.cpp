/*
 * Asks the player to confirm or cancel. `Init` stores both actions and queues the popup, being
 * enabled opens the outcome, and the first of `OnOk` and `Close` to take it decides which action
 * runs.
 */
#include "game/ui/tutorial/LifeLostWarningPopup.h"

#include "game/ui/common/UniversalUI.h"

namespace Corvane::Quarrow::Scripts::UI {

void LifeLostWarningPopup::Init(std::function<void()> onOk, std::function<void()> onCancel,
                                std::string_view proceedText, bool useRedButton) {
    _onOk = std::move(onOk);
    _onCancel = std::move(onCancel);
    buttonImage->sprite = useRedButton ? redButtonSprite : blueButtonSprite;
    // Both labels get the text, and the lines below leave on only the one that matches the button.
    proceedTextGreen->SetText(proceedText);
    proceedTextRed->SetText(proceedText);
    proceedTextGreen->Object().SetActive(!useRedButton);
    proceedTextRed->Object().SetActive(useRedButton);
    universalUI->RequestShowPopup(this);
}

void LifeLostWarningPopup::OnOk() {
    if (!_outcome.Take()) return;
    // Releases the action that was not chosen, along with whatever it captured.
    _onCancel = nullptr;
    // The member is emptied before the call, so an action that sets it anew does not have its
    // value wiped.
    if (const auto onOk = std::exchange(_onOk, {})) onOk();
    ClosePanel(Object());
}

void LifeLostWarningPopup::Close() {
    if (!_outcome.Take()) return;
    _onOk = nullptr;
    ClosePanel(Object(), std::exchange(_onCancel, {}));
}

void LifeLostWarningPopup::Fields(FieldTable& table) {
    UniversalPopup::Fields(table);
    ENGINE_FIELDS(table, buttonImage, redButtonSprite, blueButtonSprite, proceedTextGreen, proceedTextRed);
}

}  // namespace Corvane::Quarrow::Scripts::UI
