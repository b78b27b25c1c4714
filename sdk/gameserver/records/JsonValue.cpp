/*
 * Reading keeps a copy of the JSON tree inside a writer function, writing runs that function, and
 * the text conversions go through this same codec.
 */
#include "sdk/gameserver/records/JsonValue.h"

#include <nlohmann/json.hpp>

using Kivra::GameServer::JsonValue;

void engine::json::Codec<JsonValue>::Write(Json& out, const JsonValue& value) {
    out = nullptr;
    if (value._write) value._write(out);
}

void engine::json::Codec<JsonValue>::Read(const Json& in, JsonValue& value) {
    // Copies of the value share one tree through the `shared_ptr`, and a null input leaves no
    // writer, so `IsNull` holds.
    value = in.is_null() ? JsonValue() : JsonValue([copy = std::make_shared<Json>(in)](Json& out) { out = *copy; });
}

namespace Kivra::GameServer {

JsonValue JsonValue::Parse(std::string_view text) {
    return json::FromText<JsonValue>(text);
}

std::string JsonValue::Text() const {
    return json::ToText(*this);
}

}  // namespace Kivra::GameServer
