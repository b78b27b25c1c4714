#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Text helpers that ignore the locale. Case is changed and compared for ASCII letters only.
namespace engine::strings {

std::string_view Trim(std::string_view text);

/// Keeps empty pieces, so an empty text gives one. The pieces point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

std::string Replace(std::string_view text, std::string_view from, std::string_view to);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// The parsers take the whole text, with an optional sign and blanks around it, and only finite numbers in range.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// "true" or "false" in any case.
std::optional<bool> ParseBool(std::string_view text);

constexpr std::string_view FromBool(bool value) {
    return value ? "True" : "False";
}

}  // namespace engine::strings
