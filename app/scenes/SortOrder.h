#pragma once

/// The order of the screen's top-level canvases, from back to front.
namespace app::SortOrder {

inline constexpr int kScreens = 0;
inline constexpr int kCurtain = 80;
/// Popups cover the currency bar's buttons, but the bar is seen over them, so that coins can fly to it.
inline constexpr int kCurrencyButtons = 90;
inline constexpr int kPopups = 100;
inline constexpr int kRewardReveal = 200;
inline constexpr int kCurrencyBar = 300;
inline constexpr int kDebugOverlay = 690;
/// The level editor has no corner to spare for the overlay's button.
inline constexpr int kEditorSheet = 695;
inline constexpr int kDeveloperPanels = 700;
inline constexpr int kSdkConsole = 720;
inline constexpr int kAdUnitPanel = 740;
inline constexpr int kToast = 800;
inline constexpr int kLoadingCover = 900;

}  // namespace app::SortOrder
