#pragma once

#include "telemetry/firebase/IFirebaseTracking.h"
#include "telemetry/firebase/IRemoteConfig.h"

namespace Kivra::FirebaseModule {

/// Serves the SDK's analytics and remote configuration from the outside service, which it starts and fetches from
/// once. Events and properties from before the service is ready are lost.
class KivraFirebase final : public Component, public IFirebaseTracking, public IRemoteConfig {
public:
    using IFirebaseTracking::LogEvent;
    void LogEvent(std::string_view eventName, std::span<const Parameter> parameters) override;
    void SetUserProperty(std::string_view propertyName, std::string_view propertyValue) override;

    /// Also true after a failed fetch, so that whoever waits goes on with the defaults.
    bool IsDataFetched() const override { return _isDataFetched; }
    std::string GetRemoteConfigData(std::string_view key, std::string_view defaultValue) const override;

private:
    void Awake() override;
    void Start() override { Connect(); }
    Task Connect();

    bool _isFirebaseReady = false;
    bool _isDataFetched = false;
};

}  // namespace Kivra::FirebaseModule
