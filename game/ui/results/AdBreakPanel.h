#pragma once

#include <functional>

#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace Corvane::Quarrow::Scripts::UI {

class UniversalUI;

/// Decides whether an interstitial follows a won level, and announces it.
class AdBreakPanel final : public Component {
public:
    Ref<UniversalUI> universalUI;
    Ref<ui::Text> amount;

    /// `onClose` may be empty. It runs once: after the ad, or at once when there is no break.
    void Show(std::function<void()> onClose);

    void Fields(FieldTable& table) override;

private:
    Task RunBreak();
    void OnAdClosed();

    std::function<void()> _onClose;
};

}  // namespace Corvane::Quarrow::Scripts::UI
