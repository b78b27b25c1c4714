#pragma once

#include <vector>

#include "sdk/ads/units/AdUnit.h"

namespace Kivra::Advertisement::Max {

/// What a strategy needs of the loader of one full-screen format.
class IAdsUnitProvider {
public:
    virtual ~IAdsUnitProvider() = default;

    virtual bool IsReady() const = 0;
    virtual std::vector<Ref<AdUnit>> AllIds() = 0;
};

/// Each `Show` tells whether an ad will be shown.
class IInterstitialProvider : public virtual IAdsUnitProvider {
public:
    virtual bool Show(AdUnit::Action onClose) = 0;
};

class IRewardedVideoProvider : public virtual IAdsUnitProvider {
public:
    virtual bool Show(AdUnit::Action onReceive) = 0;
};

}  // namespace Kivra::Advertisement::Max
