#pragma once

#include <array>

#include "app/Prelude.h"
#include "engine/core/Color.h"

namespace app::art {

/// The colours of the ground, the border and the background that go together.
struct Skin {
    Color tile;
    Color joint;
    Color wallTop;
    Color wallSide;
    Color background;
};

/// By skin id: lavender, lagoon and plum.
inline constexpr std::array<Skin, 3> kSkins{{
    {Color::Rgb(0xD3DAF8), Color::Rgb(0x98A2DD), Color::Rgb(0xF1F4FF), Color::Rgb(0x8B96D8), Color::Rgb(0x5862C8)},
    {Color::Rgb(0xCDEBEA), Color::Rgb(0x86BDC4), Color::Rgb(0xF0FCFA), Color::Rgb(0x72AEBA), Color::Rgb(0x27809B)},
    {Color::Rgb(0xEED9EA), Color::Rgb(0xC49BC4), Color::Rgb(0xFFF3FA), Color::Rgb(0xB688BC), Color::Rgb(0x77489F)},
}};

}  // namespace app::art
