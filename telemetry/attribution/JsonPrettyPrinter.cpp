/*
 * Turns a JSON object into indented text for reading. PrettyFormatJson handles the empty cases and
 * starts AppendPrettyJson, which calls itself for each member or item, two blanks deeper, and
 * appends to one shared text.
 */
#include "telemetry/attribution/JsonPrettyPrinter.h"

#include <nlohmann/json.hpp>

#include "engine/core/Strings.h"

namespace Kivra::Adjust::JsonPrettyPrinter {
namespace {

constexpr std::size_t kIndentStep = 2;

/// Other control characters stay as they are: the result is for reading, not for parsing.
std::string EscapeString(std::string text) {
    constexpr std::pair<const char*, const char*> kEscapes[] = {
        {"\\", "\\\\"}, {"\"", "\\\""}, {"\n", "\\n"}, {"\r", "\\r"}, {"\t", "\\t"}};
    // The backslash has to come first: a line break becomes \n, and a later pass over backslashes
    // would double the one just added.
    for (const auto& [plain, escaped] : kEscapes) text = strings::Replace(text, plain, escaped);
    return '"' + text + '"';
}

void AppendPrettyJson(std::string& text, const Json& value, std::size_t indent) {
    if (!value.is_structured()) {
        text += value.is_string() ? EscapeString(value) : value.dump();
        return;
    }
    text += value.is_object() ? "{\n" : "[\n";
    std::size_t left = value.size();
    for (const auto& [key, item] : value.items()) {
        text.append(indent + kIndentStep, ' ');
        if (value.is_object()) text += EscapeString(key) + ": ";
        AppendPrettyJson(text, item, indent + kIndentStep);
        // Counts down to leave the comma off the last entry: with two entries, left is 1 after the
        // first and 0 after the second.
        text += --left > 0 ? ",\n" : "\n";
    }
    text.append(indent, ' ') += value.is_object() ? '}' : ']';
}

}  // namespace

std::string PrettyFormatJson(const Json& object) {
    if (!object.is_object() || object.empty()) return "{}";
    std::string text;
    AppendPrettyJson(text, object, 0);
    return text;
}

}  // namespace Kivra::Adjust::JsonPrettyPrinter
