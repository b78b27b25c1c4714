/*
 * Turns a validator's answer into a named, coloured status. The check runs once per `Set`, so the
 * row keeps an old result until `Set` is called again.
 */
#pragma once

#include "engine/ui/Text.h"
#include "sdk/core/console/IValidator.h"

namespace Kivra {

/// The console's row for one validator.
class ValidatorElement final : public Component {
public:
    static constexpr Color ValidColor{0, 1, 0, 1};
    static constexpr Color InvalidColor{1, 0, 0, 1};
    static constexpr Color WarningColor{1, 0.92156863f, 0.015686275f, 1};
    static constexpr Color NoneColor{1, 1, 1, 1};

    Ref<ui::Text> txtName;
    Ref<ui::Text> txtStatus;

    void Set(const IValidator& validator) {
        const bool isValid = validator.IsValid();
        Object().SetName(validator.Name());
        txtName->SetText(validator.Name());
        txtStatus->SetText(isValid ? "Valid" : "Invalid");
        // The level matters only on failure: a failed Warning check reads "Invalid" in
        // `WarningColor`, while a passed one is green whatever its level.
        txtStatus->color = isValid ? ValidColor : ColorOf(validator.Level());
    }

    void Fields(FieldTable& table) override { ENGINE_FIELDS(table, txtName, txtStatus); }

private:
    static Color ColorOf(EValidatorLevel failure) {
        if (failure == EValidatorLevel::None) return NoneColor;
        return failure == EValidatorLevel::Warning ? WarningColor : InvalidColor;
    }
};

}  // namespace Kivra
