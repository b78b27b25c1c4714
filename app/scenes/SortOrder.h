#pragma once

/// The order of the screen's top-level canvases, from back to front.
namespace app::SortOrder {

inline constexpr int kScreens = 0;
inline constexpr int kPopups = 100;
inline constexpr int kToast = 800;
inline constexpr int kLoadingCover = 900;

}  // namespace app::SortOrder
