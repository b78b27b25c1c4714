/*
 * Keeps a map from ad format to the id and status of its opportunity, and builds events that carry
 * this id. `StartOpportunity` writes an entry, and the other functions only look it up.
 */
#include "sdk/ads/tracking/AdTrack.h"

#include <map>

#include "engine/core/PerRun.h"
#include "platform/Crypto.h"

namespace Kivra::AdTrack {
namespace {

using enum TrackingScript_AdTrack::ACTION_NAME;

enum class EOptStatus { Loading, LoadSuccess, ShowSuccess, ShowFail };

struct OptData {
    std::string ID;
    EOptStatus Status = EOptStatus::Loading;
};

PerRun<std::map<EAdFormat, OptData>> optMap;

}  // namespace

void StartOpportunity(EAdFormat format) {
    (*optMap)[format] = {platform::crypto::NewGuid()};
    // Runs after the entry is stored, because the event reads its id from the map.
    EventInOpportunity(opportunity, format).Track();
}

void OpportunitySuccess(EAdFormat format) {
    const auto open = optMap->find(format);
    // The status stays `LoadSuccess` until `StartOpportunity` writes a fresh entry, so a second
    // ready ad stops here.
    if (open == optMap->end() || open->second.Status == EOptStatus::LoadSuccess) return;
    open->second.Status = EOptStatus::LoadSuccess;
    EventInOpportunity(sdk_success, format).Track();
}

void TrackAdShowFailNotReadyEvent(std::string_view position, EAdFormat format) {
    if (!optMap->contains(format)) return;
    TrackingScript_AdTrack event = EventInOpportunity(show_fail, format);
    event.placement = position;
    event.network_error_info = event.mediation_error_info = "not_ready";
    event.Track();
}

TrackingScript_AdTrack EventInOpportunity(TrackingScript_AdTrack::ACTION_NAME action, EAdFormat format) {
    TrackingScript_AdTrack event(action, format);
    // Uses `find`, because `operator[]` would create an entry and make a format look as if it had
    // an opportunity.
    if (const auto open = optMap->find(format); open != optMap->end()) event.opportunity_id = open->second.ID;
    return event;
}

}  // namespace Kivra::AdTrack
