/*
 * Defines how SDK code describes an analytics event and hands it to whichever service is
 * registered. An event supplies its name and parameters, and Track passes them on through
 * IFirebaseTracking.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/AnalyticsService.h"
#include "sdk/core/services/IGlobalService.h"

namespace Kivra {

using Parameter = platform::AnalyticsParameter;

/// An analytics event of the SDK.
class ITrackingScript {
public:
    virtual ~ITrackingScript() = default;

    virtual std::string EventName() const = 0;
    virtual std::vector<Parameter> Parameters() const = 0;
};

/// The SDK's door to analytics.
class IFirebaseTracking : public IGlobalService<IFirebaseTracking> {
public:
    virtual void LogEvent(std::string_view eventName, std::span<const Parameter> parameters) = 0;
    // The parameters are a temporary that lives only until the call returns, so an implementation
    // must copy what it keeps.
    void LogEvent(const ITrackingScript& event) { LogEvent(event.EventName(), event.Parameters()); }

    virtual void SetUserProperty(std::string_view propertyName, std::string_view propertyValue) = 0;
};

/// An event that can send itself.
class TrackingScriptBase : public ITrackingScript {
public:
    void Track() const {
        // Without a registered service the event is dropped silently.
        if (const Ref<IFirebaseTracking> tracking = IFirebaseTracking::Global()) tracking->LogEvent(*this);
    }
};

}  // namespace Kivra
