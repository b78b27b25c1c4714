#pragma once

#include <string>
#include <string_view>

#include "app/widgets/Basics.h"
#include "engine/ui/controls/Button.h"
#include "framework/ui/widgets/ToggleButton.h"

namespace app {

/// A button with its parts. It converts to the control and to its object, so it can be wired or used as a parent.
struct ButtonParts {
    Ref<ui::Button> button;
    Ref<ui::Image> face;
    /// Empty unless the button was given one.
    Ref<ui::Image> icon;
    Ref<ui::Text> label;

    operator Ref<ui::Button>() const { return button; }
    operator Ref<SceneObject>() const { return button->Object(); }
    operator ui::Node() const { return button; }

    /// Calls `(target.*method)(args...)` on each tap, for as long as the target lives.
    template <class T, class Method, class... Args>
    ButtonParts OnClick(T& target, Method method, Args... args) const {
        button->onClick.Add(target, [&target, method, args...] { (target.*method)(args...); });
        return *this;
    }
};

struct ButtonLook {
    Tone tone = Tone::Green;
    /// A name of Art/Icons, shown before the label.
    std::string_view icon;
    /// A label that is filled in later starts as any text but an empty one.
    std::string_view label;
};

/// Gives any UI object a button with the common click feedback.
ButtonParts MakeButton(ui::Node object);

/// A thick, glossy button. Its icon and label are sized by its height; with an icon alone it may be square.
ButtonParts AddButton(ui::Node parent, std::string name, const ButtonLook& look, const ui::Place& place);

struct PayButtons {
    ButtonParts coins;
    ButtonParts ad;
};

/// At the foot of a card's body: a button with a price in coins, and "rwAdsButton" beside it. Either stands in the
/// middle when it is alone.
PayButtons AddPayButtons(ui::Node body, std::string coinButtonName, std::string_view adLabel);

/// A sliding switch about twice as wide as high, which starts off.
Norviks::Runtime::UI::ToggleButton& AddToggle(ui::Node parent, std::string name, const ui::Place& place);

}  // namespace app
