/*
 * Keeps the flag in `AdStatic` in step with ads that are displayed and hidden, and offers it as a
 * global service. The class holds no copy, so a change made to the flag elsewhere shows up in
 * `IsShowing` as well.
 */
#pragma once

#include "sdk/ads/AdStatic.h"
#include "sdk/ads/units/AdCallback.h"
#include "sdk/core/services/IGlobalService.h"

namespace Kivra::Advertisement::Max {

class IAdFullScreenShowingState : public IGlobalService<IAdFullScreenShowingState> {
public:
    virtual bool IsShowing() const = 0;
};

/// Knows whether an ad covers the game; an expanded banner counts.
class AdFullscreenShowingState final : public Entity, public IAdFullScreenShowingState {
public:
    AdFullscreenShowingState() {
        using namespace AdCallback;
        // Ignores the format and the records, which is why banners set the flag too.
        RegisterOnAdDisplayedEvent(this, ANY_ID, [](const auto&...) { AdStatic::SetFullscreenAdsShowing(true); });
        RegisterOnAdHiddenEvent(this, ANY_ID, [](const auto&...) { AdStatic::SetFullscreenAdsShowing(false); });
    }

    bool IsShowing() const override { return AdStatic::IsFullscreenAdsShowing(); }
};

}  // namespace Kivra::Advertisement::Max
