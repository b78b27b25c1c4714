#pragma once

#include <string_view>

#include "game/Prelude.h"

namespace Corvane::Quarrow::Scripts {

/// The physics layers of the board.
namespace BoardLayers {

/// Walls, elevators, wood boxes and settlers.
inline constexpr std::string_view kDefault = "Default";
inline constexpr std::string_view kBrick = "Brick";
inline constexpr std::string_view kRwAdsBtn = "RwAdsBtn";
/// The plane on which the finger is followed.
inline constexpr std::string_view kGround = "Ground";
/// Each half of a carried pair shares a layer with the settlers of its colour, and so passes over just those.
inline constexpr std::string_view kColorLayerA = "ColorLayerA";
inline constexpr std::string_view kColorLayerB = "ColorLayerB";
/// A seat's fences and the settlers' colliders that stop them meet nothing but each other.
inline constexpr std::string_view kBarrier = "Barrier";
inline constexpr std::string_view kSettlerBarrier = "SettlerBarrier";

/// Tells the physics which of them collide.
void SetCollisionRules();

}  // namespace BoardLayers

}  // namespace Corvane::Quarrow::Scripts
