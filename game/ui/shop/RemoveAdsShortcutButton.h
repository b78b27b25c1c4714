#pragma once

#include "game/data/player/PlayerData.h"
#include "game/ui/home/HomeShortcutButton.h"

namespace Corvane::Quarrow::Scripts::UI {

/// The home screen's offer to remove the ads, for as long as there are any.
class RemoveAdsShortcutButton final : public HomeShortcutButton {
public:
    void CheckButtonStatus() override {
        const PlayerData& player = PlayerData::Current();
        const bool isBought =
            player.noAd || player.TryGetIAPPurchase("removeads1") || player.TryGetIAPPurchase("removeads2");
        isBought ? Object().SetActive(false) : HomeShortcutButton::CheckButtonStatus();
    }
};

}  // namespace Corvane::Quarrow::Scripts::UI
