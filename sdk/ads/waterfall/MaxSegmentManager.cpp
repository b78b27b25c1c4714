/*
 * Picks a waterfall for each full-screen format and passes the matching segments to the mediation
 * service in one call. For each format ChooseWaterfall maps the last loaded eCPM through
 * WaterfallManager's table, or takes the configured default when there is no eCPM. The result
 * stays in `choice` for the run, where the type getters, GetFloor and the debug text read it;
 * before the update they see None. The floor table must be parsed before the update, since without
 * a reference row the answer is Default, which has no segment.
 */
#include "sdk/ads/waterfall/MaxSegmentManager.h"

#include <fmt/format.h>

#include "engine/core/PerRun.h"
#include "sdk/ads/waterfall/AdRevenueLoadedProvider.h"
#include "sdk/ads/waterfall/RemoteConfigHelper.h"
#include "sdk/ads/waterfall/WaterfallManager.h"
#include "sdk/core/console/ClassUtility.h"

namespace Kivra::Advertisement::Max::MaxSegmentManager {
namespace {

constexpr int INTER_DEFAULT_SEGMENT_KEY = 8601;
constexpr int INTER_BIDFLOOR_SEGMENT_KEY = 8602;
constexpr int REWARDED_DEFAULT_SEGMENT_KEY = 8301;
constexpr int REWARDED_BIDFLOOR_SEGMENT_KEY = 8302;

struct SegmentCollection {
    std::vector<platform::AdSegment> segments;

    void Fields(FieldTable& table) { ENGINE_FIELDS(table, segments); }
};

struct Choice {
    EWaterfallType interstitial = EWaterfallType::None;
    EWaterfallType rewarded = EWaterfallType::None;
    std::optional<SegmentCollection> collection;
};

PerRun<Choice> choice;

/// Adds the waterfall's segment, if it has one.
EWaterfallType ChooseWaterfall(EAdFormat format, SegmentCollection& collection) {
    const std::optional<double> revenue = AdRevenueLoadedProvider::GetLastRevenueLoaded(format);
    const EWaterfallType type = revenue ? WaterfallManager::GetWaterFall(format, static_cast<float>(*revenue))
                                        : RemoteConfigHelper::GetDefaultWaterFallType();
    // Relies on the enum's order: None and Default lie below Default1 and add no segment, while
    // Default1 and the Wf types do.
    if (type >= EWaterfallType::Default1) collection.segments.push_back(GetMaxSegment(format, type));
    return type;
}

}  // namespace

void UpdateSegmentCollection() {
    // The fallback "0" keeps segments off when the key is not configured.
    if (RemoteConfigUtility::GetRemoteConfigData(RemoteConfigHelper::MAX_SEGMENT_PERMISSION_KEY, "0") != "1") return;
    SegmentCollection collection;
    choice->interstitial = ChooseWaterfall(EAdFormat::Interstitial, collection);
    choice->rewarded = ChooseWaterfall(EAdFormat::RewardedVideo, collection);
    // The chosen types are already in `choice` here, so GetFloor uses them even when no segment is
    // sent.
    if (collection.segments.empty()) return;
    AdMediation::Get().SetSegments(collection.segments);
    choice->collection = std::move(collection);
}

EWaterfallType InterstitialWaterfallType() {
    return choice->interstitial;
}

EWaterfallType RewardedWaterfallType() {
    return choice->rewarded;
}

double GetFloor(const std::string& adUnitId, EAdFormat format) {
    // -1 stays distinct from the 0 that WaterfallManager gives for a unit or column without a
    // floor.
    if (!EAdFormatExtension::IsFullScreen(format)) return -1;
    return WaterfallManager::GetFloor(adUnitId,
                                      format == EAdFormat::Interstitial ? choice->interstitial : choice->rewarded);
}

platform::AdSegment GetMaxSegment(EAdFormat format, EWaterfallType waterfallType) {
    if (!EAdFormatExtension::IsFullScreen(format)) throw std::out_of_range("adFormat");
    const bool isInterstitial = format == EAdFormat::Interstitial;
    if (waterfallType == EWaterfallType::Default1) {
        return {isInterstitial ? INTER_DEFAULT_SEGMENT_KEY : REWARDED_DEFAULT_SEGMENT_KEY, {1}};
    }
    // Wf1 is 10 in the enum, so Wf3, which is 12, gives 12 - 10 + 1 = 3. Default1 has to be
    // handled above, as it would come out as 2 - 10 + 1 = -7.
    const int number = static_cast<int>(waterfallType) - static_cast<int>(EWaterfallType::Wf1) + 1;
    return {isInterstitial ? INTER_BIDFLOOR_SEGMENT_KEY : REWARDED_BIDFLOOR_SEGMENT_KEY, {number}};
}

std::string GetDebugInfo() {
    return fmt::format("Interstitial Waterfall Type: {}\nRewarded Waterfall Type: {}\nSegment Collection: {}",
                       EnumName(choice->interstitial), EnumName(choice->rewarded),
                       ClassUtility::GetStringDebugData(&choice->collection));
}

}  // namespace Kivra::Advertisement::Max::MaxSegmentManager
