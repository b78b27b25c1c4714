/*
 * Holds the names of the loading and game scenes.
 */
#pragma once

namespace Corvane::Quarrow::Scripts {

inline constexpr const char* kLoadingScene = "Loading";
inline constexpr const char* kGameScene = "Game";

}  // namespace Corvane::Quarrow::Scripts
