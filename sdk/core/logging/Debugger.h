#pragma once

#include <optional>
#include <string_view>

namespace Kivra {

/// A higher level admits more messages.
enum class ELogLevel { Error, Warning, Info, Silly };

/// The SDK's log. A message with a tag is written as "[tag] message".
namespace Debugger {

using Tag = std::optional<std::string_view>;

/// The level of the `KivraSetting` asset, or `Info` without one.
ELogLevel LogLevel();

void LogError(std::string_view message, Tag tag = {});
void LogWarning(std::string_view message, Tag tag = {});
void LogInfo(std::string_view message, Tag tag = {});
void LogSilly(std::string_view message, Tag tag = {});

}  // namespace Debugger
}  // namespace Kivra
