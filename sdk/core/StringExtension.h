#pragma once

#include <string>
#include <string_view>

#include "engine/core/EnumName.h"
#include "sdk/core/Prelude.h"

/// Conversions between the ways of writing an identifier. Every capital but a first one begins a word.
namespace Kivra::StringExtension {

/// "IAdService" gives "i_ad_service".
std::string PascalCaseToSnakeCase(std::string_view input);

inline std::string PascalCaseToSnakeCaseOptimized(std::string_view input) {
    return PascalCaseToSnakeCase(input);
}

template <class Enum>
std::string EnumToSnakeCase(Enum value) {
    return PascalCaseToSnakeCase(EnumName(value));
}

/// "gameServerDebugger" gives "Game Server Debugger".
std::string CamelCaseToWords(std::string_view input);

}  // namespace Kivra::StringExtension
