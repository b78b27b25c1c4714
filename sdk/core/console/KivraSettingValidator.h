/*
 * Fails at error level in the console when `KivraSetting::Instance()` yields nothing.
 */
#pragma once

#include "sdk/core/KivraSetting.h"
#include "sdk/core/console/IValidator.h"

namespace Kivra {

struct KivraSettingValidator final : IValidatorT<KivraSetting, EValidatorLevel::Error> {
    bool IsValid() const override { return static_cast<bool>(KivraSetting::Instance()); }
};

}  // namespace Kivra
