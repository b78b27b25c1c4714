#pragma once

#include <string>

#include "sdk/core/services/IGlobalService.h"

namespace Corvane::Quarrow::Scripts {

/// What the data layer needs of the app-wide object, which registers itself when it wakes up.
class IAppSession : public Kivra::IGlobalService<IAppSession> {
public:
    virtual bool BypassSavingThisSession() const = 0;
    virtual void SetInstallationId(std::string id) = 0;
};

}  // namespace Corvane::Quarrow::Scripts
