#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "telemetry/tracker/EventRecords.h"

namespace Analytics {

/// What the user properties say of the player.
struct TrackedPlayer {
    int currentLevel = 0;
    int coins = 0;
};

/// Turns event records into calls of the analytics service. Nothing is queued: until the service has reported itself
/// usable, events and properties are lost.
class TrackerController final : public Component {
public:
    /// Set by the scene, since the player model lies above this layer.
    std::function<TrackedPlayer()> readPlayer;

    /// Empty when no scene holds one.
    static Ref<TrackerController> Instance();

    /// The record's first field names the event; the others that are set are its parameters.
    template <class Record>
    void LogEvent(const Record& record) const {
        if (_firebaseIsReady) Send(RecordTexts::Of(record));
    }

    void SetUserProperties(const USER_PROPERTIES& record) const;

    /// Milestones are not reported.
    void LogEventML(std::string_view /*eventName*/) const {}

private:
    void Awake() override;
    void Start() override { CheckDependencies(); }
    Task CheckDependencies();
    static void Send(const std::vector<RecordTexts::Entry>& fields);

    bool _firebaseIsReady = false;
};

}  // namespace Analytics
