#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "engine/tasks/Waits.h"
#include "platform/Service.h"

namespace platform {

enum class RequestOutcome { Completed, Faulted, Canceled };

/// The outside remote configuration. Fetched values are read only once they have been activated.
class RemoteConfigService : public Service<RemoteConfigService> {
public:
    /// False until a dependency check of the analytics service has succeeded; until then the other calls throw.
    virtual bool IsStarted() const = 0;

    /// Asks the server unless the last answer is younger than `cacheAge`. Without a network it may never end.
    virtual Future<RequestOutcome> Fetch(std::chrono::seconds cacheAge) = 0;
    virtual Future<RequestOutcome> Activate() = 0;

    /// Empty for a missing key.
    virtual std::string GetValue(std::string_view key) const = 0;
};

}  // namespace platform
