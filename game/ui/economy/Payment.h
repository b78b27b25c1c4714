#pragma once

#include <string>

#include "game/ui/common/UniversalUI.h"

namespace Corvane::Quarrow::Scripts::UI {

/// Spends `price` coins. When the wallet holds too few it spends nothing, forces the mini shop open and gives false.
bool PayOrOpenShop(const UniversalUI& universalUI, int price, std::string description);

}  // namespace Corvane::Quarrow::Scripts::UI
