#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "platform/Prelude.h"

namespace platform::desktop {

/// The card that stands in for a full-screen ad. It can be closed at any time; a rewarded one must first be watched
/// for three seconds of real time to count.
class AdCard final : public Component {
public:
    /// Each is raised at most once, and `watched` never after `closed`.
    Event<> watched;
    Event<> closed;

    Ref<ui::Button> closeAd;
    Ref<ui::Image> closeFace;
    Ref<ui::Text> closeLabel;
    /// These two are for a rewarded card only.
    Ref<ui::Text> statusText;
    Ref<ui::Image> progress;

    /// Covers the screen with a new card, which outlives scene loads.
    static AdCard& Open(bool isRewarded);

private:
    Task CountDown();
    void Close();

    Task _countDown;
};

}  // namespace platform::desktop
