/*
 * Draws each widget with Dear ImGui and notes it in `_items` if it can be seen, so that a driver
 * can find it by path. The Note methods ask ImGui about the last item submitted, so they must
 * follow their widget before another is drawn. `Group` extends the path and the ImGui id together
 * while its body runs, which keeps equal names in different groups apart. An edit in a field spans
 * frames, and its text waits in `_editedText` until it ends.
 */
#include "engine/devui/Gui.h"

#include <limits>

#include <imgui.h>
#include <imgui_stdlib.h>

#include "engine/core/Guard.h"
#include "engine/core/Strings.h"

namespace engine::devui {
namespace {

/// Of a line, for the label before a value.
constexpr float kLabelShare = 0.42f;
const ImVec4 kAccent{1.00f, 0.84f, 0.30f, 1};

void Write(std::string_view text) {
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
}

void PushId(std::string_view name) {
    ImGui::PushID(std::string(name).c_str());
}

float WidthLeft() {
    return ImGui::GetContentRegionAvail().x;
}

}  // namespace

void Gui::Draw(const Body& body) {
    // A fault must not skip the call that closes what the caller has opened.
    Guarded("a developer panel", body);
}

bool Gui::TitleBar(std::string_view title) {
    const float closeWidth = ImGui::GetFontSize() * 3.5f;
    ImGui::AlignTextToFramePadding();
    Write(title);
    NoteText("Title", title);
    // The offset counts from the window's left edge, so the button ends at the right edge of the
    // content.
    ImGui::SameLine(ImGui::GetContentRegionMax().x - closeWidth);
    return NamedButton("Close", "Close", {closeWidth, 0});
}

void Gui::Heading(std::string_view text) {
    ImGui::PushStyleColor(ImGuiCol_Text, kAccent);
    Write(text);
    NoteText("Heading", text);
    ImGui::PopStyleColor();
}

void Gui::Text(std::string_view text) {
    ImGui::PushTextWrapPos();
    Write(text);
    NoteText("Text", text);
    ImGui::PopTextWrapPos();
}

void Gui::Value(std::string_view label, std::string_view value) {
    BeginLabelledLine(label);
    ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
    // The group puts the value at "<label>/Text", while the label itself is noted as "Label".
    Group(label, [&] { Text(value); });
    ImGui::PopStyleColor();
}

bool Gui::Button(std::string_view label, float share) {
    // Takes off this button's part of the spacing, so that shares fill a line evenly. With 107
    // points left and a spacing of 7, a share of 0.5 gives 53.5 - 3.5 = 50. After `SameLine`
    // another 50 are left, which a share of 1 fills.
    const float gap = share < 1 ? ImGui::GetStyle().ItemSpacing.x * (1 - share) : 0;
    return NamedButton(label, label, {WidthLeft() * share - gap, 0});
}

void Gui::SameLine() {
    ImGui::SameLine();
}

bool Gui::Row(std::string_view label, bool isSelected) {
    const bool isTapped =
        ImGui::Selectable(std::string(label).c_str(), isSelected, 0, {0, ImGui::GetFontSize() * 1.2f});
    NoteControl(label, label);
    return isTapped;
}

bool Gui::Checkbox(std::string_view label, bool& value) {
    BeginLabelledLine(label);
    PushId(label);
    // "##" hides the caption, since the label is already drawn, and the pushed id tells this box
    // from others with the same caption.
    const bool isChanged = ImGui::Checkbox("##box", &value);
    ImGui::PopID();
    NoteControl(label);
    return isChanged;
}

bool Gui::TextField(std::string_view label, std::string& value) {
    BeginLabelledLine(label);
    return EditText(label, value, WidthLeft());
}

bool Gui::IntField(std::string_view label, int& value) {
    using Limits = std::numeric_limits<int>;
    // An ended edit and a button can both change the value in one call. Comparing with the start
    // covers both, and reports nothing if they cancel out.
    const int earlier = value;
    const Vec2 square(ImGui::GetFrameHeight());

    BeginLabelledLine(label);
    std::string text = std::to_string(value);
    // Leaves room for the two square buttons and the spacing before each.
    if (EditText(label, text, WidthLeft() - 2 * (square.x + ImGui::GetStyle().ItemSpacing.x))) {
        value = strings::ParseInt(text).value_or(value);
    }
    // Besides naming the buttons, the group gives them their own ids, as every such field has a
    // "-" and a "+". The limits stop a step from overflowing.
    Group(label, [&] {
        SameLine();
        if (NamedButton("Less", "-", square) && value > Limits::min()) --value;
        SameLine();
        if (NamedButton("More", "+", square) && value < Limits::max()) ++value;
    });
    return value != earlier;
}

void Gui::List(std::string_view name, const Body& body, float share, int linesBelow) {
    // With the panel's style a line takes 26 + 2 * 5 + 7 = 43 points, so 400 points above two more
    // widgets leave 314 to share.
    const float room =
        ImGui::GetContentRegionAvail().y - static_cast<float>(linesBelow) * ImGui::GetFrameHeightWithSpacing();
    // `BeginChild` returns false when the area is clipped away, and the body is then skipped.
    // `EndChild` is due in either case.
    if (ImGui::BeginChild(std::string(name).c_str(), {0, room * share}, true)) Group(name, body);
    ImGui::EndChild();
}

void Gui::Group(std::string_view name, const Body& body) {
    // Remembering the length lets groups nest: each cuts off just what it added, even if the name
    // occurs in the path twice.
    const std::size_t outerLength = _groupPath.size();
    _groupPath.append(name).append("/");
    PushId(name);
    Draw(body);
    ImGui::PopID();
    _groupPath.resize(outerLength);
}

bool Gui::Tree(std::string_view label, int id, const Branch& branch, const Body& children) {
    ImGui::PushID(id);
    // The open state lives in ImGui's storage for the window, under a key that includes `id`, so
    // it lasts between frames. A branch not seen before starts closed.
    ImGuiStorage& memory = *ImGui::GetStateStorage();
    const ImGuiID openKey = ImGui::GetID("isOpen");
    const bool isOpen = !branch.isLeaf && memory.GetBool(openKey);

    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {2, 2});
    if (branch.isLeaf) {
        // An empty square as wide as the arrow keeps the labels of leaves and branches in line.
        ImGui::Dummy({ImGui::GetFrameHeight(), ImGui::GetFrameHeight()});
    } else {
        // `isOpen` was read before this tap, so the children appear or vanish in the next frame.
        if (ImGui::ArrowButton("fold", isOpen ? ImGuiDir_Down : ImGuiDir_Right)) memory.SetBool(openKey, !isOpen);
        Group(label, [&] { NoteControl("Fold"); });
    }
    SameLine();
    ImGui::PushStyleColor(ImGuiCol_Text,
                          ImGui::GetStyleColorVec4(branch.isDimmed ? ImGuiCol_TextDisabled : ImGuiCol_Text));
    const bool isTapped = Row(label, branch.isSelected);
    // Both styles end here, so that children inherit neither the dimmed colour nor the tight
    // padding.
    ImGui::PopStyleColor();
    ImGui::PopStyleVar();

    if (isOpen) {
        ImGui::Indent();
        Group(label, children);
        ImGui::Unindent();
    }
    ImGui::PopID();
    return isTapped;
}

void Gui::BeginLabelledLine(std::string_view label) {
    // Measured before the label moves the cursor: from x = 12 with 500 points left, values start
    // at 222. Long labels wrap one spacing before that.
    const float valueStart = ImGui::GetCursorPosX() + WidthLeft() * kLabelShare;
    ImGui::AlignTextToFramePadding();
    ImGui::PushTextWrapPos(valueStart - ImGui::GetStyle().ItemSpacing.x);
    Write(label);
    ImGui::PopTextWrapPos();
    NoteText("Label", label);
    ImGui::SameLine(valueStart);
}

// `name` goes into the driver's path, while `caption` is what is shown and noted as the text.
bool Gui::NamedButton(std::string_view name, std::string_view caption, Vec2 size) {
    const bool isTapped = ImGui::Button(std::string(caption).c_str(), {size.x, size.y});
    NoteControl(name, caption);
    return isTapped;
}

bool Gui::EditText(std::string_view name, std::string& value, float width) {
    // This copy starts from `value` again in each frame, and `value` stays unchanged during the
    // edit.
    std::string text = value;
    PushId(name);
    ImGui::SetNextItemWidth(width);
    const bool isChanged = ImGui::InputText("##text", &text, ImGuiInputTextFlags_AutoSelectAll);
    ImGui::PopID();
    NoteControl(name, text);

    // Stored before the check below, so a change in the last frame counts too. One string serves
    // all fields, because only one can have the focus.
    if (isChanged) _editedText = text;
    if (!ImGui::IsItemDeactivatedAfterEdit()) return false;
    value = _editedText;
    return true;
}

void Gui::NoteText(std::string_view name, std::string_view text) {
    if (ImGui::IsItemVisible()) _items.push_back({_groupPath + std::string(name), std::string(text), std::nullopt});
}

void Gui::NoteControl(std::string_view name, std::string_view text) {
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    const ImVec2 center((min.x + max.x) / 2, (min.y + max.y) / 2);
    // A control counts only if its centre is inside the clipped area, because that is the point
    // given for tapping. A row scrolled more than half out of its list is left out.
    if (!ImGui::IsRectVisible(center, center)) return;
    _items.push_back({_groupPath + std::string(name), std::string(text), Vec2(center.x, center.y)});
}

}  // namespace engine::devui
