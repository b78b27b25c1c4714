/*
 * Hides the shortcut once the starter bundle is bought, and decides from the player's level when
 * the offer opens by itself.
 */
#include "game/ui/shop/StarterPackShortcutButton.h"

#include "game/data/player/PlayerData.h"
#include "game/ui/shop/ShopNames.h"

namespace Corvane::Quarrow::Scripts::UI {
namespace {

constexpr int kLevelsBetweenOffers = 3;

}  // namespace

void StarterPackShortcutButton::CheckButtonStatus() {
    const bool isBought = PlayerData::Current().TryGetIAPPurchase(Products::kStarter).has_value();
    isBought ? Object().SetActive(false) : HomeShortcutButton::CheckButtonStatus();
}

void StarterPackShortcutButton::CheckForAutoOpen() {
    const int level = PlayerData::Current().currentLevel;
    const bool isFirstOffer = level >= minimumTrueLevelRequired && !MinimumTriggered;
    // Each opening restarts the count. With a minimum of 5 and a check at every level, the offer
    // opens at 5, 8 and 11.
    const bool isDueAgain = level > minimumTrueLevelRequired && level - _lastShownLevel == kLevelsBetweenOffers;
    if (!isFirstOffer && !isDueAgain) return;
    MinimumTriggered = true;
    _lastShownLevel = level;
    Show();
}

}  // namespace Corvane::Quarrow::Scripts::UI
