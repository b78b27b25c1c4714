#pragma once

#include <functional>
#include <optional>

#include "sdk/ads/Prelude.h"

namespace Kivra::Advertisement::Max {

/// A closed ad leaves its unit `Displayed` until the next load.
enum class EAdUnitState { None, Loading, Loaded, LoadFailed, Showing, Displayed, DisplayFailed, Hidden };

/// One mediation ad unit of a full-screen format, with the callbacks of the request in progress. Each callback runs at
/// most once. They may refer to whatever owns the unit, and to nothing that can go before it.
class AdUnit : public Entity {
public:
    using Action = std::function<void()>;
    using OnSuccess = std::function<void(const std::optional<AdInfo>&)>;
    /// There is no error when a load is refused because an ad is already held.
    using OnFail = std::function<void(const std::optional<AdError>&)>;

    virtual EAdFormat Format() const = 0;

    const std::string& AdId() const { return _adId; }
    void SetAdId(std::string adId) { _adId = std::move(adId); }
    /// A label for the debug panel.
    const std::string& Identifier() const { return _identifier; }
    void SetIdentifier(std::string identifier) { _identifier = std::move(identifier); }
    /// The unit's floor, in dollars per thousand impressions.
    double BidPrice() const { return _bidPrice; }
    void SetBidPrice(double bidPrice) { _bidPrice = bidPrice; }

    /// Once, after `SetAdId`.
    void Init() { RegisterCallback(); }

    EAdUnitState State() const { return _state; }
    bool IsLoading() const { return _isLoading; }
    /// The mediation service's word, once this unit has asked it for an ad.
    bool IsReady() const { return _firstLoad && IsReadyInternal(); }
    /// What the loaded ad is worth, in dollars per thousand impressions; 0 from its display on.
    double Ecpm() const { return _ecpm; }

    /// The callbacks replace those of a load that is still in flight.
    void Load(OnSuccess onSuccess = {}, OnFail onFail = {});

    /// False when no ad is ready. Otherwise the ad is shown from a later frame on, with the callbacks set below.
    bool Show();
    /// A show for nobody: whatever an earlier one left armed is dropped first.
    bool ShowDirectly();

    /// Runs when the ad is hidden or fails to display.
    void SetOnClose(Action action) { _onClose = std::move(action); }
    void SetOnShowSuccess(OnSuccess action) { _onShowSuccess = std::move(action); }
    void SetOnShowFail(OnFail action) { _onShowFail = std::move(action); }
    /// Runs when the player has earned what the show promised: for a rewarded ad when the service says so, which may be
    /// after it is hidden, and for an interstitial when it is hidden.
    void SetOnReceived(Action action) { _onReceived = std::move(action); }

    void InvokeOnClose();

    /// The mediation service's side of this unit's format.
    virtual platform::FullScreenAds& Ads() const = 0;

protected:
    virtual void RegisterCallback();
    /// Seconds of game time between `Show` and the service's show.
    virtual float ShowDelay() const { return 0; }

    void InvokeOnReceived();

private:
    bool IsReadyInternal() const { return Ads().IsReady(_adId); }
    void InternalLoad() const { Ads().Load(_adId); }
    void InternalShow() const { Ads().Show(_adId); }

    void OnLoaded(const AdInfo& ad);
    void OnLoadFailed(const AdError& error);
    void OnDisplayed();
    void OnDisplayFailed(const AdError& error);

    std::string _adId;
    std::string _identifier;
    EAdUnitState _state = EAdUnitState::None;
    double _ecpm = 0;
    std::optional<AdInfo> _adInfo;
    bool _isLoading = false;
    double _bidPrice = 0;
    bool _firstLoad = false;
    OnSuccess _onLoadSuccess;
    OnFail _onLoadFail;
    OnSuccess _onShowSuccess;
    OnFail _onShowFail;
    Action _onClose;
    Action _onReceived;
};

class AdUnitInterstitial final : public AdUnit {
public:
    EAdFormat Format() const override { return EAdFormat::Interstitial; }
    platform::FullScreenAds& Ads() const override { return AdMediation::Get().Interstitials(); }

private:
    void RegisterCallback() override;
};

class AdUnitRewarded final : public AdUnit {
public:
    EAdFormat Format() const override { return EAdFormat::RewardedVideo; }
    platform::FullScreenAds& Ads() const override { return AdMediation::Get().RewardedAds(); }

private:
    void RegisterCallback() override;
};

}  // namespace Kivra::Advertisement::Max
