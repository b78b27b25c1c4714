#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/json/FieldTable.h"
#include "platform/Service.h"

namespace platform {

/// One loaded ad.
struct AdInfo {
    std::string adUnitId;
    /// Dollars for one impression.
    double revenue = 0;
    std::string networkName;
    std::string networkPlacement;
    std::string waterfallName;
};

struct AdError {
    std::string message;
    std::string mediatedNetworkMessage;
};

struct AdReward {
    std::string label;
    int amount = 0;
};

/// Tells the mediation service which of its waterfalls this player belongs to.
struct AdSegment {
    int key = 0;
    std::vector<int> values;

    void Fields(FieldTable& table) { ENGINE_FIELDS(table, key, values); }
};

/// What the ad units of any format report.
struct AdEvents {
    Event<const AdInfo&> loaded;
    Event<const std::string& /*adUnitId*/, const AdError&> loadFailed;
    Event<const AdInfo&> clicked;
    Event<const AdInfo&> revenuePaid;
};

/// The ad units of one full-screen format. A load ends in `loaded` or `loadFailed`. A show ends in `displayFailed`, or
/// runs from `displayed` to `hidden`; its reward may come on either side of `hidden`.
class FullScreenAds : public AdEvents {
public:
    Event<const AdInfo&> displayed;
    Event<const AdError&, const AdInfo&> displayFailed;
    Event<const AdReward&, const AdInfo&> rewardReceived;
    Event<const AdInfo&> hidden;

    virtual ~FullScreenAds() = default;

    virtual bool IsReady(const std::string& adUnitId) const = 0;
    virtual void Load(const std::string& adUnitId) = 0;
    virtual void Show(const std::string& adUnitId) = 0;
    virtual void SetExtraParameter(const std::string& adUnitId, std::string_view key, std::string_view value) = 0;
};

/// Banners, which stand at the bottom centre of the screen.
class BannerAds : public AdEvents {
public:
    Event<const AdInfo&> expanded;
    Event<const AdInfo&> collapsed;

    virtual ~BannerAds() = default;

    /// Makes a hidden banner and begins to load it.
    virtual void Create(const std::string& adUnitId) = 0;
    virtual void SetExtraParameter(const std::string& adUnitId, std::string_view key, std::string_view value) = 0;
    virtual void Show(const std::string& adUnitId) = 0;
    virtual void Hide(const std::string& adUnitId) = 0;
    virtual void Destroy(const std::string& adUnitId) = 0;
};

/// The outside service that sells the game's ad space. Its events come on the main thread, never inside a call.
class AdMediation : public Service<AdMediation> {
public:
    Event<> initialized;

    /// These three take effect only before `Start`.
    virtual void SetTestDevices(std::span<const std::string> advertisingIds) = 0;
    virtual void SetExtraParameter(std::string_view key, std::string_view value) = 0;
    virtual void SetSegments(std::span<const AdSegment> segments) = 0;

    virtual void Start() = 0;

    virtual FullScreenAds& Interstitials() = 0;
    virtual FullScreenAds& RewardedAds() = 0;
    virtual BannerAds& Banners() = 0;

    /// Opens the service's own debugging screen.
    virtual void ShowDebugger() = 0;
};

}  // namespace platform
