#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/tasks/Waits.h"
#include "platform/Service.h"

namespace platform {

/// One named value of an analytics event.
struct AnalyticsParameter {
    using Map = std::vector<AnalyticsParameter>;
    using Value = std::variant<std::monostate, std::string, std::int64_t, double, Map, std::vector<Map>>;

    std::string name;
    Value value;
};

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableOther };

struct InstallationId {
    std::string id;
    /// Empty on success.
    std::string error;
};

/// The outside analytics service.
class AnalyticsService : public Service<AnalyticsService> {
public:
    /// Starts the service, and remote configuration with it. Anyone may ask, any number of times.
    virtual Future<DependencyStatus> CheckDependencies() = 0;

    virtual void SetUserId(std::string_view id) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) = 0;

    virtual Future<InstallationId> GetInstallationId() = 0;
};

}  // namespace platform
