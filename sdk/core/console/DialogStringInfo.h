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
        txtMessage->SetText(Printable(std::string(message)));
        Object().SetActive(true);
        scrollView->SetVerticalPosition(1);
    }

    void Hide() { Object().SetActive(false); }

    void Fields(FieldTable& table) override { ENGINE_FIELDS(table, txtTitle, txtMessage, scrollView); }

private:
    /// Replaces the characters of the console's texts that the typeface lacks.
    static std::string Printable(std::string text) {
        constexpr std::pair<const char*, const char*> kSubstitutes[] = {{"\t", "    "}, {"✓", "+"}, {"✗", "×"}};
        for (const auto& [missing, substitute] : kSubstitutes) text = strings::Replace(text, missing, substitute);
        return text;
    }
};

}  // namespace Kivra
