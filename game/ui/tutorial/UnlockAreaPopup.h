#pragma once

#include <functional>

#include "game/ui/common/Panels.h"

namespace Corvane::Quarrow::Scripts::UI {

/// Offers to open a blocked part of the board for a rewarded ad.
class UnlockAreaPopup final : public Component {
public:
    void Show(std::function<void()> onWatchAdCallback);
    /// With `watchAd` it stays open until the ad has been watched.
    void Close(bool watchAd);

private:
    void OnAdWatched();

    std::function<void()> _onWatchAdCallback;
    Outcome _outcome;
};

}  // namespace Corvane::Quarrow::Scripts::UI
