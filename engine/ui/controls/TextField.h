#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Control.h"

namespace engine::ui {

/// One line that can be typed into, at its end, from a tap on it until Return or a press elsewhere.
class TextField final : public Control {
public:
    Ref<Text> label;
    /// Optional: shown while the field is empty.
    Ref<SceneObject> placeholder;
    /// Optional: a child of the label that blinks behind the last letter.
    Ref<SceneObject> caret;

    /// Raised for typing only, not for `SetText`.
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    /// The field that takes the keyboard, if any. Keyboard shortcuts should rest meanwhile.
    static Ref<TextField> Focused();

    const std::string& Content() const { return label->Content(); }
    void SetText(std::string_view content);

    bool TakesTaps() const override { return true; }
    void OnTap() override;
    void Fields(FieldTable& table) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Type();
    void EndEdit();
    void ShowCaret(bool isShown);
};

}  // namespace engine::ui
