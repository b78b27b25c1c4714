#pragma once

#include <functional>
#include <string_view>

#include "engine/json/Codec.h"

/// Lists members under their own names: `ENGINE_FIELDS(table, shapeID, position, rotation);`
#define ENGINE_FIELDS(table, ...) (table).AddNamed(#__VA_ARGS__, __VA_ARGS__)

namespace engine {

/// One field of a record with its type erased. It is valid only while it is being visited.
struct Field {
    enum class Role {
        Stored,    ///< written and read; a reference must be wired
        Optional,  ///< the same, but a reference may stay empty
        Computed,  ///< written only
    };

    struct Type {
        void (*write)(Json& out, const void* value);
        void (*read)(const Json& in, void* value);
        bool (*isWired)(const void* value);
    };

    std::string_view name;
    Role role;
    void* value;
    const Type* type;

    void Write(Json& out) const { type->write(out, value); }
    void Read(const Json& in) const { type->read(in, value); }
    bool IsWired() const { return role != Role::Stored || type->isWired(value); }
};

/// A record declares its fields once, in order, in a member `void Fields(FieldTable& table)`. That one list serves
/// JSON writing and reading, the wiring check, dumps and the inspector.
class FieldTable {
public:
    explicit FieldTable(std::function<void(const Field&)> visit) : _visit(std::move(visit)) {}

    template <class T>
    void Add(std::string_view name, T& value) {
        _visit({name, Field::Role::Stored, &value, &kType<T>});
    }

    template <class T>
    void AddOptional(std::string_view name, T& value) {
        _visit({name, Field::Role::Optional, &value, &kType<T>});
    }

    template <class T>
    void AddComputed(std::string_view name, T value) {
        _visit({name, Field::Role::Computed, &value, &kType<T>});
    }

    /// Behind `ENGINE_FIELDS`.
    template <class... T>
    void AddNamed(std::string_view commaSeparatedNames, T&... values) {
        (Add(TakeName(commaSeparatedNames), values), ...);
    }

private:
    template <class T>
    static constexpr Field::Type kType{
        [](Json& out, const void* value) { json::Write(out, *static_cast<const T*>(value)); },
        [](const Json& in, void* value) { json::Read(in, *static_cast<T*>(value)); },
        [](const void* value) { return json::IsWired(*static_cast<const T*>(value)); },
    };

    static std::string_view TakeName(std::string_view& names);

    std::function<void(const Field&)> _visit;
};

template <class T>
concept Record = requires(T& record, FieldTable& table) { record.Fields(table); };

template <Record T>
void ForEachField(T& record, std::function<void(const Field&)> visit) {
    FieldTable table(std::move(visit));
    record.Fields(table);
}

namespace json {
namespace detail {

using ListFields = std::function<void(FieldTable&)>;
void WriteRecord(Json& out, const ListFields& listFields);
void ReadRecord(const Json& in, bool inAnyCase, const ListFields& listFields);
std::string WriteText(Style style, const std::function<void(Json&)>& write);
void ReadText(std::string_view text, const std::function<void(const Json&)>& read);

}  // namespace detail

/// A record is an object. Reading is in place: a missing key leaves its field alone, and unknown keys are ignored.
/// A record whose static `kReadsKeysInAnyCase` is true also takes a key that differs in case, failing an exact one.
template <Record T>
struct Codec<T> {
    static void Write(Json& out, const T& record) {
        // One non-const list serves both directions; writing only looks at the fields.
        detail::WriteRecord(out, [&](FieldTable& table) { const_cast<T&>(record).Fields(table); });
    }

    static void Read(const Json& in, T& record) {
        constexpr bool kInAnyCase = requires { requires T::kReadsKeysInAnyCase; };
        detail::ReadRecord(in, kInAnyCase, [&](FieldTable& table) { record.Fields(table); });
    }
};

template <class T>
std::string ToText(const T& value, Style style = Style::Compact) {
    return detail::WriteText(style, [&](Json& out) { Write(out, value); });
}

/// Reads into an existing value. Throws `Error`; the fields read before the fault keep their new values.
template <class T>
void Overwrite(std::string_view text, T& value) {
    detail::ReadText(text, [&](const Json& in) { Read(in, value); });
}

/// Throws `Error`.
template <class T>
T FromText(std::string_view text) {
    T value{};
    Overwrite(text, value);
    return value;
}

}  // namespace json
}  // namespace engine
