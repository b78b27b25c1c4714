#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

/// A JSON value whose objects keep their key order. Include <nlohmann/json.hpp> only where one is taken apart by hand:
/// it is slow to compile, and records need none of it.
using Json = nlohmann::ordered_json;

namespace json {

/// Text that is not JSON, or a value of the wrong type or range.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Style { Compact, Pretty };

/// Parses untrusted text. Throws `Error`, whose message never quotes the text, also when it is nested absurdly deep.
Json Parse(std::string_view text);

/// Invalid UTF-8 in a string is replaced rather than refused.
std::string Dump(const Json& value, Style style = Style::Compact);

}  // namespace json
}  // namespace engine
