#pragma once

#include "engine/core/Strings.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/ScrollView.h"
#include "sdk/core/Prelude.h"

namespace Kivra {

/// The console's dialog for a text that is too long for its row.
class DialogStringInfo final : public Component {
public:
    Ref<ui::Text> txtTitle;
    Ref<ui::Text> txtMessage;
    Ref<ui::ScrollView> scrollView;

    void Show(std::string_view title, std::string_view message) {
        txtTitle->SetText(title);
        txtMessage->SetText(strings::Replace(message, "\t", "    "));  // the typeface has no tab
        Object().SetActive(true);
        scrollView->SetVerticalPosition(1);
    }

    void Hide() { Object().SetActive(false); }

    void Fields(FieldTable& table) override { ENGINE_FIELDS(table, txtTitle, txtMessage, scrollView); }
};

}  // namespace Kivra
