#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/TextField.h"
#include "sdk/core/Prelude.h"

namespace Kivra {

/// A console row with a text field and a button, for an action that takes a text.
class DebuggerElementButton final : public Component {
public:
    Ref<ui::TextField> inputField;
    Ref<ui::Text> buttonText;
    Ref<ui::Button> button;

    void Set(std::string title, std::function<void(const std::string&)> onClick) {
        _title = std::move(title);
        _onClick = std::move(onClick);
    }

    void Fields(FieldTable& table) override { ENGINE_FIELDS(table, inputField, buttonText, button, _title); }

private:
    std::string _title;
    std::function<void(const std::string&)> _onClick;
};

}  // namespace Kivra
