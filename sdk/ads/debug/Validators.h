/*
 * Pairs the services that the ads code depends on with a validator level: Error for the ad service
 * and the bidding ids, Warning for the load permissions and the remove-ads status. The aliases
 * take their check from `IValidatorService`, while the struct at the end supplies its own.
 */
#pragma once

#include "sdk/ads/AdHooks.h"
#include "sdk/ads/IAdService.h"
#include "sdk/ads/service/AdSettings.h"
#include "sdk/ads/tracking/AdmobBiddingIdsProvider.h"
#include "sdk/core/console/IValidator.h"

namespace Kivra {

using AdInterstitialLoadPermissionValidator =
    IValidatorService<IAdInterstitialLoadPermission, EValidatorLevel::Warning>;
using AdRewardedLoadPermissionValidator = IValidatorService<IAdRewardedLoadPermission, EValidatorLevel::Warning>;
using AdServiceValidator = IValidatorService<IAdService, EValidatorLevel::Error>;
using RemoveAdsStatusValidator = IValidatorService<IRemoveAdsStatus, EValidatorLevel::Warning>;
using AdmobBiddingIdsProviderValidator = IValidatorService<IAdmobBiddingIdsProvider, EValidatorLevel::Error>;

namespace Advertisement::Max {

// Valid when the settings asset can be obtained. `KivraAd_MaxMaster` takes its fallback ad units
// from it, and has no strategy to start when both this and the remote data are missing.
struct AdConfigMaxValidator final : IValidatorT<AdConfigMaxValidator, EValidatorLevel::Error> {
    bool IsValid() const override { return static_cast<bool>(AdConfigMax::Instance()); }
};

}  // namespace Advertisement::Max
}  // namespace Kivra
