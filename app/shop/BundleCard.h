#pragma once

#include "app/widgets/Buttons.h"
#include "game/ui/shop/IAPBundleUI.h"

namespace app {

inline constexpr Vec2 kBundleCardSize{980, 430};

/// A wide card with the bundle's rewards over its name and price. It may be as narrow as 860 and as low as 400.
/// Like every card, its object is named after the product.
UI::IAPBundleUI& AddBundleCard(ui::Node parent, std::string_view productId,
                               const ui::Place& place = ui::Centered(kBundleCardSize));

/// A third as wide, for a bundle of one reward.
UI::IAPBundleUI& AddSmallBundleCard(ui::Node parent, std::string_view productId,
                                    const ui::Place& place = ui::Centered({312, 430}));

/// A small line for a dark background, which says that no money changes hands.
void AddNoChargeNote(ui::Node parent, const ui::Place& place);

/// A frameless card of about 800 by 900 for a popup of its own, with `pitch` below the main reward.
UI::IAPBundleUI& AddBundleShowcase(ui::Node parent, std::string_view productId, std::string_view pitch);

}  // namespace app
