/*
 * Declares the analytics service that records its calls, together with its link to remote
 * configuration, which a successful dependency check starts.
 */
#pragma once

#include "platform/AnalyticsService.h"
#include "platform/desktop/standins/RemoteConfigStandIn.h"

namespace platform::desktop {

/// Writes every event and property to the journal.
class AnalyticsStandIn final : public AnalyticsService {
public:
    explicit AnalyticsStandIn(RemoteConfigStandIn& remoteConfig) : _remoteConfig(remoteConfig) {}

    Future<DependencyStatus> CheckDependencies() override;
    void SetUserId(std::string_view id) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override;
    Future<InstallationId> GetInstallationId() override;

private:
    // Not owned: it has to outlive this object and the answers still due.
    RemoteConfigStandIn& _remoteConfig;
};

}  // namespace platform::desktop
