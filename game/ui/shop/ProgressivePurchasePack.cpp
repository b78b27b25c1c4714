/*
 * Steps through a list of cards. A purchase shrinks the current card, and when that tween ends the
 * next one grows in its place and its index is saved for the player.
 */
#include "game/ui/shop/ProgressivePurchasePack.h"

#include "engine/tween/Tweens.h"
#include "game/data/player/PlayerData.h"

namespace Corvane::Quarrow::Scripts::UI {
namespace {

constexpr float kSwapSeconds = 0.2f;

}  // namespace

void ProgressivePurchasePack::OnPurchase() {
    if (IsAtLastCard()) return;
    tween::Scale(CurrentCard(), 0, kSwapSeconds).BindTo(this).OnComplete([this] { ShowNextCard(); });
}

void ProgressivePurchasePack::ShowNextCard() {
    // Checked again because the index may have moved while the card was shrinking. Past the last
    // card, `CurrentCard` would throw.
    if (IsAtLastCard()) return;
    CurrentCard().SetActive(false);
    ++_currentIapBundleIndex;
    CurrentCard().SetActive(true);
    CurrentCard().SetLocalScale(0);
    tween::Scale(CurrentCard(), 1, kSwapSeconds);

    PlayerData& player = PlayerData::Current();
    if (bundleIDGroup == "boosterpack") player.currentBoosterIapProgress = _currentIapBundleIndex;
    if (bundleIDGroup == "brickpack") player.currentBrickPackIapProgress = _currentIapBundleIndex;
}

}  // namespace Corvane::Quarrow::Scripts::UI
