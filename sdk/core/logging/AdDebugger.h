#pragma once

#include <fmt/format.h>

#include "sdk/core/logging/Debugger.h"

/// The ad layer's log. Only its errors are built in, unless `KIVRA_DEBUG` is defined.
namespace Kivra::AdDebugger {

inline constexpr std::string_view DEBUG_TAG = "Ads";

#ifdef KIVRA_DEBUG
inline constexpr bool kIsVerbose = true;
#else
inline constexpr bool kIsVerbose = false;
#endif

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    Debugger::LogError(fmt::format(format, std::forward<Args>(args)...), DEBUG_TAG);
}

/// These take a function that makes the message, so that a build without them does not even evaluate it.
void LogWarning([[maybe_unused]] const auto& makeMessage) {
    if constexpr (kIsVerbose) Debugger::LogWarning(makeMessage(), DEBUG_TAG);
}

void Log([[maybe_unused]] const auto& makeMessage) {
    if constexpr (kIsVerbose) Debugger::LogInfo(makeMessage(), DEBUG_TAG);
}

void LogSilly([[maybe_unused]] const auto& makeMessage) {
    if constexpr (kIsVerbose) Debugger::LogSilly(makeMessage(), DEBUG_TAG);
}

}  // namespace Kivra::AdDebugger
