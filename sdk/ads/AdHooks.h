#pragma once

#include "sdk/core/services/IGlobalService.h"

/// Optional services by which a game restrains the ad layer. Each front gives the neutral answer without one.
namespace Kivra {

class IRemoveAdsStatus : public IGlobalService<IRemoveAdsStatus> {
public:
    virtual bool IsRemoveAds() const = 0;
};

class IAdInterstitialLoadPermission : public IGlobalService<IAdInterstitialLoadPermission> {
public:
    virtual bool CanLoad() const = 0;
};

class IAdRewardedLoadPermission : public IGlobalService<IAdRewardedLoadPermission> {
public:
    virtual bool CanLoad() const = 0;
};

namespace RemoveAdsStatus {

inline bool IsRemoveAds() {
    return IRemoveAdsStatus::Exist() && IRemoveAdsStatus::Global()->IsRemoveAds();
}

}  // namespace RemoveAdsStatus

namespace AdLoadPermission {

inline bool CanLoadInterstitial() {
    return !IAdInterstitialLoadPermission::Exist() || IAdInterstitialLoadPermission::Global()->CanLoad();
}

inline bool CanLoadRewarded() {
    return !IAdRewardedLoadPermission::Exist() || IAdRewardedLoadPermission::Global()->CanLoad();
}

}  // namespace AdLoadPermission
}  // namespace Kivra
