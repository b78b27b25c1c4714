#pragma once

#include <string>

#include "engine/core/TypeName.h"
#include "sdk/core/services/ServiceLocator.h"

namespace Kivra {

/// How serious it is when a check fails.
enum class EValidatorLevel { None, Warning, Error };

/// A row of the debug console: a check that something the SDK needs is there.
class IValidator {
public:
    virtual ~IValidator() = default;

    virtual EValidatorLevel Level() const = 0;
    virtual std::string Name() const = 0;
    virtual bool IsValid() const = 0;
};

/// A check that is named after `T`.
template <class T, EValidatorLevel Severity>
class IValidatorT : public IValidator {
public:
    EValidatorLevel Level() const override { return Severity; }
    std::string Name() const override { return ShortTypeName<T>(); }
};

/// Checks that the global locator has the service `T`.
template <class T, EValidatorLevel Severity>
class IValidatorService : public IValidatorT<T, Severity> {
public:
    bool IsValid() const override { return static_cast<bool>(ServiceLocator::Global().TryGet<T>()); }
};

}  // namespace Kivra
