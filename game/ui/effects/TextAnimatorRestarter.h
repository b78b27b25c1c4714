#pragma once

#include <string>

#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace Corvane::Quarrow::Scripts::UI {

/// Sets its object's text anew at every enabling, which starts the text's animation over.
class TextAnimatorRestarter final : public Component {
public:
    /// Used in place of the text's own when it is not empty.
    std::string customText;

    void Fields(FieldTable& table) override { ENGINE_FIELDS(table, customText); }

private:
    void Awake() override {
        _textAnimator = Object().GetComponent<ui::Text>();
        _textToAnimate = customText.empty() ? _textAnimator->Content() : customText;
    }
    void OnEnable() override { _textAnimator->SetText(_textToAnimate); }

    Ref<ui::Text> _textAnimator;
    std::string _textToAnimate;
};

}  // namespace Corvane::Quarrow::Scripts::UI
