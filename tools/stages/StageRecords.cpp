/*
 * Reads and writes the JSON form of a cell-to-number map, whose keys are cells written as text.
 * Reading splits each key into two coordinates and throws `json::Error` for anything that does not
 * fit.
 */
#include "tools/stages/StageRecords.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Strings.h"

namespace Corvane::Quarrow::Scripts::TarnwickData {
namespace {

int ParseCoordinate(std::string_view text, char axis) {
    const std::optional<int> value = strings::ParseInt(text);
    if (!value) throw json::Error(fmt::format("Invalid {} coordinate: {}", axis, text));
    return *value;
}

Vec2i ParseKey(std::string_view name) {
    std::string_view inner = name;
    // For a name of nothing but parentheses the search finds no position, and the cap keeps the
    // cut within the text. The `+ 1` below then wraps to 0, which leaves an empty text. "(4, 7)"
    // becomes "4, 7".
    inner.remove_prefix(std::min(inner.find_first_not_of("()"), inner.size()));
    inner = inner.substr(0, inner.find_last_not_of("()") + 1);
    const std::vector<std::string_view> parts = strings::Split(inner, ',');
    if (parts.size() != 2) throw json::Error(fmt::format("Invalid Vector2Int format: {}", name));
    return {ParseCoordinate(parts[0], 'x'), ParseCoordinate(parts[1], 'y')};
}

}  // namespace

void Vector2IntDictionaryConverter::Write(Json& out, const Vector2IntDictionary& map) {
    out = Json::object();
    for (const auto& [cell, value] : map.entries) out[fmt::format("({}, {})", cell.x, cell.y)] = value;
}

void Vector2IntDictionaryConverter::Read(const Json& in, Vector2IntDictionary& map) {
    if (!in.is_object()) throw json::Error(fmt::format("Unexpected token type: {}", in.type_name()));
    map.entries.clear();
    for (const auto& [name, value] : in.items()) {
        const Vec2i cell = ParseKey(name);
        if (!value.is_number_integer()) throw json::Error("Expected integer value for key " + name);
        // Different names can mean the same cell, such as "(1,2)" and "1,2". The last value wins,
        // in the first one's place.
        auto entry = std::ranges::find(map.entries, cell, &std::pair<Vec2i, int>::first);
        // The iterator is renewed because inserting may move the entries.
        if (entry == map.entries.end()) entry = map.entries.insert(entry, {cell, 0});
        json::Read(value, entry->second);
    }
}

}  // namespace Corvane::Quarrow::Scripts::TarnwickData
