#pragma once

#include "platform/DateTime.h"
#include "platform/Service.h"

namespace platform {

/// The device's wall clock. The player can set it, so it may jump either way.
class Clock : public Service<Clock> {
public:
    virtual DateTime Now() const = 0;
};

}  // namespace platform
