/*
 * Edits the label's text directly, for the one field that `focused` names. `OnTap` takes the
 * focus, `Update` then applies the keys in each frame, and `EndEdit` gives the focus up and
 * reports the text. Disabling the field drops the focus without raising `onEndEdit`.
 */
#include "engine/ui/controls/TextField.h"

#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasSpace.h"

namespace engine::ui {
namespace {

constexpr double kBlinkSeconds = 1;

PerRun<Ref<TextField>> focused;

void RemoveLastCharacter(std::string& utf8) {
    // UTF-8 continuation bytes have the form 10xxxxxx. For é, the bytes C3 A9, the loop drops A9
    // and the last step drops C3.
    const auto isContinuation = [](char byte) { return (byte & 0xC0) == 0x80; };
    while (!utf8.empty() && isContinuation(utf8.back())) utf8.pop_back();
    if (!utf8.empty()) utf8.pop_back();
}

}  // namespace

Ref<TextField> TextField::Focused() {
    return *focused;
}

void TextField::SetText(std::string_view content) {
    label->SetText(content);
    if (placeholder) placeholder->SetActive(content.empty());
}

void TextField::OnTap() {
    // The other field must end first, as its `EndEdit` clears the focus that is set below.
    if (*focused && focused->Get() != this) (*focused)->EndEdit();
    *focused = this;
}

void TextField::Fields(FieldTable& table) {
    Control::Fields(table);
    ENGINE_FIELDS(table, label);
    table.AddOptional("placeholder", placeholder);
    table.AddOptional("caret", caret);
}

void TextField::OnEnable() {
    ShowCaret(false);
}

void TextField::OnDisable() {
    if (focused->Get() == this) *focused = nullptr;
}

void TextField::Update() {
    if (focused->Get() != this) return;
    Type();
    // Shown in the first half of each period: at 12.3 seconds yes, at 12.7 no.
    ShowCaret(std::fmod(Time::RealNow(), kBlinkSeconds) < kBlinkSeconds / 2);

    const bool isPressedElsewhere =
        Input::WasPointerPressed() && !Rect().Contains(CanvasSpace::FromScreen(Input::PointerPosition()));
    if (isPressedElsewhere || Input::WasKeyPressed("Return")) EndEdit();
}

void TextField::Type() {
    if (Input::TypedText().empty() && !Input::WasKeyPressed("Backspace")) return;
    std::string content = Content();
    for (const Input::KeyEvent& event : Input::KeyEvents()) {
        if (event.isDown && event.key == "Backspace") RemoveLastCharacter(content);
    }
    content += Input::TypedText();
    // Set before the event, so that handlers find the new text in `Content` too.
    SetText(content);
    onValueChanged.Raise(content);
}

void TextField::EndEdit() {
    *focused = nullptr;
    ShowCaret(false);
    // Passes a copy, so a handler that calls `SetText` does not change the text it was given.
    onEndEdit.Raise(std::string(Content()));
}

void TextField::ShowCaret(bool isShown) {
    if (!caret) return;
    caret->SetActive(isShown);
    if (isShown) caret->SetLocalPosition({label->Rect().LocalBounds().min + label->Layout().end, 0});
}

}  // namespace engine::ui
