#pragma once

#include "sdk/core/services/IGlobalService.h"

namespace Corvane::Quarrow::Scripts {

/// The debug options that a developer key opens. It is an optional service.
class IDebugPanel : public Kivra::IGlobalService<IDebugPanel> {
public:
    virtual void OpenDebugPanel() = 0;
};

}  // namespace Corvane::Quarrow::Scripts
