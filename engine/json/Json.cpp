/*
 * Parses text into `Json` and writes it back, turning the library's parsing exceptions into
 * `Error`. `Parse` checks the nesting in a plain loop before the library builds anything.
 */
#include "engine/json/Json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace engine::json {
namespace {

/// Copying and writing a value recurse, so depth is the one thing that could overflow the stack.
constexpr int kMaxDepth = 64;

void RefuseDeepNesting(std::string_view text) {
    int depth = 0;
    bool isInString = false;
    // Brackets inside strings do not count, and the character after a backslash is skipped so that
    // \" does not end the string. The 64th open bracket passes, the 65th throws.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            isInString = !isInString;
        } else if (isInString) {
            if (c == '\\') ++i;
        } else if (c == ']' || c == '}') {
            --depth;
        } else if ((c == '[' || c == '{') && ++depth > kMaxDepth) {
            throw Error("JSON is nested too deeply");
        }
    }
}

}  // namespace

Json Parse(std::string_view text) {
    RefuseDeepNesting(text);
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& error) {
        throw Error(fmt::format("invalid JSON at byte {}", error.byte));
    } catch (const Json::exception&) {
        throw Error("a JSON number is out of range");
    }
}

std::string Dump(const Json& value, Style style) {
    // An indent of -1 puts everything on one line. Invalid UTF-8 is replaced, where the default
    // would throw.
    return value.dump(style == Style::Pretty ? 4 : -1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine::json
