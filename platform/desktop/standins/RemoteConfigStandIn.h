#pragma once

#include <map>
#include <optional>

#include "platform/RemoteConfigService.h"

namespace platform::desktop {

/// Answers with the "remoteConfig" values of `services.json`, and with a season that spans the current month.
class RemoteConfigStandIn final : public RemoteConfigService {
public:
    void Start() { _isStarted = true; }

    bool IsStarted() const override { return _isStarted; }
    Future<RequestOutcome> Fetch(std::chrono::seconds cacheAge) override;
    /// Fails while no fetch has succeeded.
    Future<RequestOutcome> Activate() override;
    std::string GetValue(std::string_view key) const override;

private:
    using Values = std::map<std::string, std::string, std::less<>>;

    static Values ServerValues();
    void RequireStarted() const;

    bool _isStarted = false;
    std::optional<Values> _fetched;
    Values _active;
};

}  // namespace platform::desktop
