/*
 * Opens the card, counts a rewarded one down and reports through `watched` and `closed`. Closing
 * only raises the event: the card stays up until its owner destroys it.
 */
#include "platform/desktop/standins/ads/AdCard.h"

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/tasks/Waits.h"
#include "platform/desktop/standins/ads/PlaceholderLook.h"

namespace platform::desktop {
namespace {

constexpr double kWatchSeconds = 3;

}  // namespace

AdCard& AdCard::Open(bool isRewarded) {
    AdCard& card = CreateAdCard(isRewarded);
    card.closeAd->onClick.Add(&card, &AdCard::Close);
    if (isRewarded) card._countDown = card.CountDown();
    return card;
}

Task AdCard::CountDown() {
    // Real time is used because game time is held while the ad is up.
    const double end = Time::RealNow() + kWatchSeconds;
    while (Time::RealNow() < end) {
        const double secondsLeft = end - Time::RealNow();
        // With 2.4 seconds left this shows 3, and the bar is 0.2 full. The cap stops a rounding
        // error just above 3 from showing 4.
        statusText->SetText(fmt::format("Reward in {}", std::min(std::ceil(secondsLeft), kWatchSeconds)));
        progress->fillAmount = static_cast<float>(1 - secondsLeft / kWatchSeconds);
        co_await NextFrame();
    }
    ShowRewardEarned(*this);
    watched.Raise();
}

void AdCard::Close() {
    // Cancelling first keeps `watched` from following `closed`, and the disabled button keeps
    // `closed` from being raised twice.
    _countDown.Cancel();
    closeAd->interactable = false;
    closed.Raise();
}

}  // namespace platform::desktop
