/*
 * Holds one shared record of the ad layer's strategy, last requested placement and format, and
 * full-screen flag, with plain functions to read and write it. Placement and format are written
 * together, so that GetAdsPosition can judge one by the other. The not-ready report is throttled
 * by a time stamp in the same record.
 */
#include "sdk/ads/AdStatic.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "sdk/ads/tracking/AdProviderPropertyTracking.h"
#include "sdk/ads/tracking/AdTrack.h"

namespace Kivra::AdStatic {
namespace {

constexpr double kNotReadyReportInterval = 5;

struct State {
    EAdProvider provider = EAdProvider::Default;
    std::string position;
    EAdFormat format = EAdFormat::Interstitial;
    bool isFullscreenAdsShowing = false;
    double lastTimeRaiseAdShowFailNotReady = 0;
};

PerRun<State> state;

}  // namespace

EAdProvider CurrentAdProvider() {
    return state->provider;
}

// The strategy is stored before it is tracked, so a tracking failure costs a warning and the new
// value stands.
void SetAdProvider(EAdProvider adProvider) {
    state->provider = adProvider;
    try {
        AdProviderPropertyTracking::TrackAdProvider(adProvider);
    } catch (const std::exception& error) {
        Log::Warning("Failed to track ad provider: {}", error.what());
    }
}

const std::string& CurrentAdPosition() {
    return state->position;
}

EAdFormat CurrentAdFormat() {
    return state->format;
}

void SetCurrentAdPosition(std::string_view position, EAdFormat format) {
    state->position = position;
    state->format = format;
}

// A placement kept with a non-full-screen format, such as Banner, yields an empty string.
std::string GetAdsPosition() {
    return EAdFormatExtension::IsFullScreen(state->format) ? state->position : "";
}

bool IsFullscreenAdsShowing() {
    return state->isFullscreenAdsShowing;
}

void SetFullscreenAdsShowing(bool isShowing) {
    state->isFullscreenAdsShowing = isShowing;
}

// One stamp serves all formats and placements: after a report at 10 s, one for another format at
// 13 s is dropped, and one at 15 s passes.
void RaiseAdShowFailNotReady(std::string_view position, EAdFormat format) {
    if (Time::Now() - state->lastTimeRaiseAdShowFailNotReady < kNotReadyReportInterval) return;
    state->lastTimeRaiseAdShowFailNotReady = Time::Now();
    AdTrack::TrackAdShowFailNotReadyEvent(position, format);
    AdTrack::StartOpportunity(format);
}

}  // namespace Kivra::AdStatic
