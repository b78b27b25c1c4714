/*
 * Drives one banner from the game's last wish, kept in `_flagBannerShow`, and from the mediation
 * service's events. `Show` and `Hide` store the wish and apply it at once, and each load of this
 * unit applies it again. `_isBannerShowing` stays empty until the first paid impression and
 * follows show and hide from then on.
 */
#include "sdk/ads/strategy/BannerMax.h"

#include "engine/core/Log.h"
#include "sdk/ads/AdHooks.h"

namespace Kivra::Advertisement::Max {
namespace {

platform::BannerAds& Banners() {
    return AdMediation::Get().Banners();
}

}  // namespace

void BannerMax::Init(std::string bannerId) {
    _bannerId = std::move(bannerId);
    // Subscribed before the banner is created, so that its first load is not missed. The handlers
    // ignore events of other ad units.
    Banners().revenuePaid.Add(this, &BannerMax::OnBannerDisplayed);
    Banners().loaded.Add(this, &BannerMax::OnBannerLoaded);
    CreateBanner();
}

void BannerMax::Show() {
    _flagBannerShow = true;
    CheckBannerByFlag();
}

void BannerMax::Hide() {
    _flagBannerShow = false;
    CheckBannerByFlag();
}

void BannerMax::DestroyBanner() {
    Banners().Destroy(_bannerId);
    _isBannerShowing.reset();
    _initialized = false;
}

void BannerMax::CreateBanner() {
    // `std::exchange` sets the flag and returns its old value, so a repeated call stops here until
    // `DestroyBanner` clears it.
    if (std::exchange(_initialized, true) || RemoveAdsStatus::IsRemoveAds()) return;
    Log::Info("CreateBannerNormal");
    Banners().Create(_bannerId);
    Banners().SetExtraParameter(_bannerId, "adaptive_banner", "true");
}

void BannerMax::CheckBannerByFlag() {
    _flagBannerShow ? RealShowBanner() : RealHideBanner();
}

void BannerMax::RealShowBanner() {
    if (RemoveAdsStatus::IsRemoveAds()) return;
    CreateBanner();
    Banners().Show(_bannerId);
    // An empty value stays empty, so a banner that was asked for but has had no impression does
    // not count as showing.
    if (_isBannerShowing.has_value()) _isBannerShowing = true;
}

void BannerMax::RealHideBanner() {
    Banners().Hide(_bannerId);
    if (_isBannerShowing.has_value()) _isBannerShowing = false;
}

void BannerMax::OnBannerLoaded(const AdInfo& ad) {
    if (ad.adUnitId != _bannerId) return;
    Log::Info("OnBannerLoaded");
    CheckBannerByFlag();
}

void BannerMax::OnBannerDisplayed(const AdInfo& ad) {
    if (ad.adUnitId != _bannerId) return;
    Log::Info("OnBannerDisplayed");
    _isBannerShowing = true;
}

}  // namespace Kivra::Advertisement::Max
