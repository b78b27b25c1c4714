/*
 * Reads the system's wall clock, rounded down to a whole TimeSpan.
 */
#pragma once

#include "platform/Clock.h"

namespace platform::desktop {

class SystemClock final : public Clock {
public:
    DateTime Now() const override { return DateTime(std::chrono::floor<TimeSpan>(std::chrono::system_clock::now())); }
};

}  // namespace platform::desktop
