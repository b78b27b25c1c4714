/*
 * Fills a console row and keeps the full title and value, so that a tap can show them even when
 * the row holds only a prompt.
 */
#include "sdk/core/console/DebuggerElementField.h"

#include <algorithm>

#include "sdk/core/console/CanvasSdkDebugger.h"

namespace Kivra {
namespace {

constexpr int kLongestInlineValue = 20;

bool IsShort(std::string_view text) {
    // UTF-8 continuation bytes have the form 10xxxxxx and are not counted, so "é" takes two bytes
    // but counts as one character.
    const auto beginsCharacter = [](char byte) { return (byte & 0xC0) != 0x80; };
    return std::ranges::count_if(text, beginsCharacter) <= kLongestInlineValue;
}

}  // namespace

void DebuggerElementField::Set(std::string fullTitle, const std::optional<std::string>& fullValue) {
    _title = std::move(fullTitle);
    _value = fullValue.value_or("NULL");
    title->SetText(_title);
    value->SetText(IsShort(_value) ? _value : "Click to show!");
}

void DebuggerElementField::OnTap() {
    CanvasSdkDebugger::ShowStringInfo(_title, _value);
}

}  // namespace Kivra
