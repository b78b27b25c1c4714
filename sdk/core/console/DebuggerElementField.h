#pragma once

#include <optional>

#include "engine/ui/Text.h"
#include "engine/ui/controls/Control.h"
#include "sdk/core/Prelude.h"

namespace Kivra {

/// A text row of a category's box. It shows only a short value itself; a tap opens the whole of it in the dialog.
class DebuggerElementField final : public ui::Control {
public:
    Ref<ui::Text> title;
    Ref<ui::Text> value;

    void Set(std::string fullTitle, const std::optional<std::string>& fullValue);

    bool TakesTaps() const override { return true; }
    void OnTap() override;
    void Fields(FieldTable& table) override { ENGINE_FIELDS(table, title, value); }

private:
    std::string _title;
    std::string _value;
};

}  // namespace Kivra
