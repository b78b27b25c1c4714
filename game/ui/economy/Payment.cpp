/*
 * Charges the wallet by passing the price as a negative change, and opens the mini shop with the
 * "starter" bundle preferred when SpendCoin refuses.
 */
#include "game/ui/economy/Payment.h"

#include "game/data/player/PlayerData.h"
#include "game/ui/economy/MinishopPanel.h"

namespace Corvane::Quarrow::Scripts::UI {

bool PayOrOpenShop(const UniversalUI& universalUI, int price, std::string description) {
    if (PlayerData::Current().coinInfo.SpendCoin({.value = -price, .description = std::move(description)})) return true;
    universalUI.miniShopPanel->Initialize("starter", true);
    return false;
}

}  // namespace Corvane::Quarrow::Scripts::UI
