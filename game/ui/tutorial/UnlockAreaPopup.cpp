/*
 * Runs a callback once a rewarded ad has been watched, or closes without it.
 */
#include "game/ui/tutorial/UnlockAreaPopup.h"

#include "game/ui/common/AdOffers.h"

namespace Corvane::Quarrow::Scripts::UI {

void UnlockAreaPopup::Show(std::function<void()> onWatchAdCallback) {
    _onWatchAdCallback = std::move(onWatchAdCallback);
    _outcome.Open();
    OpenPanel(Object());
}

void UnlockAreaPopup::Close(bool watchAd) {
    // Only looks at the outcome and leaves it open, so the popup can still be declined until the
    // ad is done.
    if (watchAd && _outcome.IsOpen()) {
        WatchRewardedAd(this, RewardAdsType::RW_UNLOCK_OBSTACLE, [this] { OnAdWatched(); });
    } else if (_outcome.Take()) {
        ClosePanel(Object());
    }
}

void UnlockAreaPopup::OnAdWatched() {
    // Fails if the popup was closed in the meantime, and the callback is then not run.
    if (!_outcome.Take()) return;
    if (const auto callback = std::exchange(_onWatchAdCallback, {})) callback();
    ClosePanel(Object());
}

}  // namespace Corvane::Quarrow::Scripts::UI
