/*
 * Journals the mediation calls, which otherwise change nothing here except for `Start`. That one
 * queues `initialized`, so listeners added right after the call still hear it.
 */
#include "platform/desktop/standins/ads/AdMediationStandIn.h"

#include "platform/desktop/standins/ads/AdScript.h"

namespace platform::desktop {
namespace {

using AdScript::kService;

// Real seconds from `Start` to `initialized` when the settings give no "startDelay".
constexpr double kDefaultStartDelay = 0.2;

}  // namespace

void AdMediationStandIn::SetTestDevices(std::span<const std::string> advertisingIds) {
    StandIns::Get().Record(kService, "setTestDevices", {{"ids", advertisingIds}});
}

void AdMediationStandIn::SetExtraParameter(std::string_view key, std::string_view value) {
    StandIns::Get().Record(kService, "setExtraParameter", {{"key", key}, {"value", value}});
}

void AdMediationStandIn::SetSegments(std::span<const AdSegment> segments) {
    Json details;
    // The span is copied into a vector, which is what gets written as JSON under "segments".
    json::Write(details["segments"], std::vector(segments.begin(), segments.end()));
    StandIns::Get().Record(kService, "setSegments", details);
}

void AdMediationStandIn::Start() {
    StandIns& standIns = StandIns::Get();
    standIns.Record(kService, "start");
    // The delay is read at each call, and the queued answer captures `this`, so this object must
    // still exist when it runs.
    standIns.AnswerLater(standIns.Setting({kService, "startDelay"}, kDefaultStartDelay),
                         [this] { initialized.Raise(); });
}

void AdMediationStandIn::ShowDebugger() {
    StandIns::Get().Record(kService, "showDebugger");
}

}  // namespace platform::desktop
