#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine::devui {

/// The widgets of a developer panel. The panel calls them anew in every frame, from top to bottom, and one that the
/// user has just worked says so in its result. A label is also the widget's name for the driver, so it must be unique
/// within its `Group` or `List`.
class Gui {
public:
    using Body = std::function<void()>;

    /// A text or control that was visible in the last frame. Its path starts below the panel.
    struct Item {
        std::string path;
        std::string text;
        /// Of a control, in the panel's points.
        std::optional<Vec2> center;
    };

    struct Branch {
        bool isLeaf = false;
        bool isSelected = false;
        bool isDimmed = false;
    };

    /// A title with a button named "Close" at its right; true when that is tapped.
    bool TitleBar(std::string_view title);
    void Heading(std::string_view text);
    /// Wraps.
    void Text(std::string_view text);
    /// A label with a value that cannot be edited.
    void Value(std::string_view label, std::string_view value);

    /// `share` is of the width that is left on its line.
    bool Button(std::string_view label, float share = 1);
    /// Puts the next widget beside the last.
    void SameLine();
    /// A line of a list, which can be picked.
    bool Row(std::string_view label, bool isSelected = false);
    bool Checkbox(std::string_view label, bool& value);

    /// These change `value` when an edit ends, by Return or by a tap elsewhere.
    bool TextField(std::string_view label, std::string& value);
    /// With the buttons "<label>/Less" and "<label>/More". A text that is no number changes nothing.
    bool IntField(std::string_view label, int& value);

    /// A framed area that scrolls, and fills `share` of the height that is left above `linesBelow` more widgets.
    void List(std::string_view name, const Body& body, float share = 1, int linesBelow = 0);
    /// Names the widgets inside, and draws nothing itself.
    void Group(std::string_view name, const Body& body);
    /// A line that "<label>/Fold" unfolds to show `children`; true when its label is tapped. `id` tells equal labels
    /// apart.
    bool Tree(std::string_view label, int id, const Branch& branch, const Body& children);

private:
    friend class Session;

    void Draw(const Body& body);
    void BeginLabelledLine(std::string_view label);
    bool NamedButton(std::string_view name, std::string_view caption, Vec2 size);
    bool EditText(std::string_view name, std::string& value, float width);
    void NoteText(std::string_view name, std::string_view text);
    void NoteControl(std::string_view name, std::string_view text = {});

    std::vector<Item> _items;
    std::string _groupPath;
    /// What the field in focus reads, until its edit ends.
    std::string _editedText;
};

}  // namespace engine::devui
