#pragma once

#include <string_view>

#include "app/Prelude.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace app {

/// The colour of a button, ribbon, badge or bar. Green goes on, orange is an ad or an offer and red costs something;
/// red also stands for Hard, and purple for Super Hard. Grey exists for buttons only, and no card is green.
enum class Tone { Green, Orange, Red, Blue, Purple, Grey };

namespace theme {

inline constexpr Color kNavy = Color::Rgb(0x1A1D54);
inline constexpr Color kInk = Color::Rgb(0x5A4784);  ///< text on cream
inline constexpr Color kGold = Color::Rgb(0xFFE23A);
inline constexpr Color kDim = Color::Rgb(0x12143E, 0.86f);  ///< behind popups

inline constexpr ui::Outline kOutline{kNavy, 0.1f, 0.05f};

/// A picture of Art/Icons.
ui::Sprite Icon(std::string_view name);

/// A picture of Art/Ui: "Track", "Well" (a recess in cream), "Tile" (cream, raised), "Plaque" (navy, raised), and in
/// white for tinting "Pill", "Rounded" and "Circle".
ui::Sprite Chrome(std::string_view name);

/// One that comes in tones: "Button", "Ribbon", "Card", "Badge" or "Fill".
ui::Sprite Chrome(std::string_view name, Tone tone);

}  // namespace theme
}  // namespace app
