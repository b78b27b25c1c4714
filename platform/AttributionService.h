#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/tasks/Waits.h"
#include "platform/Service.h"

namespace platform {

enum class AttributionEnvironment { Sandbox, Production };
enum class AttributionLogLevel { Verbose, Info, Warning, Error };

struct AttributionConfig {
    std::string appToken;
    AttributionEnvironment environment = AttributionEnvironment::Production;
    AttributionLogLevel logLevel = AttributionLogLevel::Info;
};

/// Where an install came from.
struct Attribution {
    std::string campaign;
};

struct Revenue {
    double amount = 0;
    std::string currency;
};

struct AttributionEvent {
    std::string token;
    std::optional<Revenue> revenue;
    std::string productId;
    std::string purchaseToken;
    std::vector<std::pair<std::string, std::string>> callbackParameters;
};

struct AttributionEventOutcome {
    std::string token;
    std::string timestamp;
    /// The body of the server's reply, as JSON text.
    std::string jsonResponse;
};

struct AdRevenue {
    std::string source;
    Revenue revenue;
    std::string network;
    std::string adUnit;
    std::string placement;
};

/// The outside service that ties an install, and what it earns, to an advertising campaign.
class AttributionService : public Service<AttributionService> {
public:
    Event<const Attribution&> attributionChanged;
    Event<const AttributionEventOutcome&> eventSucceeded;
    Event<const AttributionEventOutcome&> eventFailed;

    virtual void Start(const AttributionConfig& config) = 0;

    /// The device's id with the service; empty when it has none.
    virtual Future<std::string> GetAdid() = 0;
    virtual Future<std::optional<Attribution>> GetAttribution() = 0;

    virtual void TrackEvent(const AttributionEvent& event) = 0;
    virtual void TrackAdRevenue(const AdRevenue& adRevenue) = 0;
};

}  // namespace platform
