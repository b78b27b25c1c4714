#pragma once

#include <functional>
#include <string_view>

#include "engine/core/EnumName.h"
#include "engine/json/Codec.h"

/// Lists members under their own names: `ENGINE_FIELDS(table, shapeID, position, rotation);`
#define ENGINE_FIELDS(table, ...) (table).AddNamed(#__VA_ARGS__, __VA_ARGS__)

namespace engine {

class FieldTable;

/// What a value is made of, for dumps and the inspector. An optional or a smart pointer stands for what it holds.
struct Structure {
    enum class Kind { Absent, Simple, Reference, Record, List, Map };

    Kind kind = Kind::Absent;
    const std::type_info* type = nullptr;
    void* object = nullptr;
    /// Reached through a pointer, so another path may lead to it too.
    bool isShared = false;
    /// Lists a record's fields, a map's values under their keys, or a list's items without names.
    void (*listParts)(void* object, FieldTable& table) = nullptr;
    /// For an enumeration.
    std::string (*memberName)(const void* object) = nullptr;

    template <class T>
    static Structure Of(T& value);
};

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
        Structure (*examine)(void* value);
    };

    std::string_view name;
    Role role;
    void* value;
    const Type* type;

    void Write(Json& out) const { type->write(out, value); }
    void Read(const Json& in) const { type->read(in, value); }
    Structure Examine() const { return type->examine(value); }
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
        [](void* value) { return Structure::Of(*static_cast<T*>(value)); },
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

namespace detail {

template <class T, template <class...> class Template>
inline constexpr bool kIsA = false;
template <template <class...> class Template, class... Args>
inline constexpr bool kIsA<Template<Args...>, Template> = true;

template <class T>
concept Keyed = kIsA<typename T::value_type, std::pair>;

template <class T>
void ListParts(void* object, FieldTable& table) {
    T& whole = *static_cast<T*>(object);
    if constexpr (Record<T>) {
        whole.Fields(table);
    } else if constexpr (Keyed<T>) {
        for (auto& [key, item] : whole) table.Add(key, item);
    } else if constexpr (std::is_same_v<T, std::vector<bool>>) {
        for (const bool item : whole) table.AddComputed({}, item);
    } else {
        for (auto& item : whole) table.Add({}, item);
    }
}

}  // namespace detail

template <class T>
Structure Structure::Of(T& value) {
    using detail::kIsA;
    if constexpr (kIsA<T, std::optional> || kIsA<T, std::shared_ptr> || kIsA<T, std::unique_ptr>) {
        Structure held = value ? Of(*value) : Structure();
        held.isShared = !kIsA<T, std::optional>;
        return held;
    } else if constexpr (kIsA<T, Ref>) {
        return {.kind = value ? Kind::Reference : Kind::Absent, .type = &typeid(T)};
    } else if constexpr (Record<T> || kIsA<T, std::vector> || kIsA<T, std::map>) {
        const Kind kind = Record<T> ? Kind::Record : detail::Keyed<T> ? Kind::Map : Kind::List;
        return {.kind = kind, .type = &typeid(value), .object = &value, .listParts = detail::ListParts<T>};
    } else {
        Structure simple{.kind = Kind::Simple, .type = &typeid(T), .object = &value};
        if constexpr (std::is_enum_v<T> && !std::is_convertible_v<T, int>) {
            simple.memberName = [](const void* member) { return EnumName(*static_cast<const T*>(member)); };
        }
        return simple;
    }
}

/// Visits the parts of a record, list or map.
inline void ForEachPart(const Structure& structure, std::function<void(const Field&)> visit) {
    FieldTable table(std::move(visit));
    structure.listParts(structure.object, table);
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
