#pragma once

#include <functional>
#include <string>

#include "engine/json/FieldTable.h"
#include "sdk/core/Prelude.h"

namespace Kivra::GameServer {

/// Any JSON value, which the client passes on without looking inside. The default is null.
class JsonValue {
public:
    JsonValue() = default;

    /// Throws `json::Error`.
    static JsonValue Parse(std::string_view text);

    /// Stands for the record itself, as it is whenever the value is written.
    template <class T>
    static JsonValue Of(Ref<T> record) {
        return JsonValue([record](Json& out) { json::Write(out, *record); });
    }

    bool IsNull() const { return !_write; }
    std::string Text() const;

private:
    friend struct json::Codec<JsonValue>;

    explicit JsonValue(std::function<void(Json&)> write) : _write(std::move(write)) {}

    std::function<void(Json&)> _write;
};

}  // namespace Kivra::GameServer

template <>
struct engine::json::Codec<Kivra::GameServer::JsonValue> {
    static void Write(Json& out, const Kivra::GameServer::JsonValue& value);
    static void Read(const Json& in, Kivra::GameServer::JsonValue& value);
};
