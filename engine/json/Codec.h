#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/json/Json.h"

namespace engine::json {

/// How a type is written to JSON and read from it. A specialisation has
///     static void Write(Json& out, const T& value);
///     static void Read(const Json& in, T& value);   // in place; throws `Error` on a wrong type or range
/// and, for what a scene must wire, `static bool IsWired(const T& value)`.
/// A null empties a text, list, map, optional or pointer, and leaves anything else as it is.
template <class T>
struct Codec;

template <class T>
void Write(Json& out, const T& value) {
    Codec<T>::Write(out, value);
}

template <class T>
void Read(const Json& in, T& value) {
    Codec<T>::Read(in, value);
}

template <class T>
bool IsWired(const T& value) {
    if constexpr (requires { Codec<T>::IsWired(value); }) {
        return Codec<T>::IsWired(value);
    } else {
        return true;
    }
}

/// The steps that need the JSON library itself, kept out of line.
namespace detail {

bool IsNull(const Json& in);
void WriteNull(Json& out);
void WriteInteger(Json& out, std::int64_t value);
std::int64_t ReadInteger(const Json& in, std::int64_t min, std::int64_t max);
void BeginArray(Json& out);
Json& AddElement(Json& array);
void ForEachElement(const Json& in, const std::function<void(const Json&)>& visit);
void BeginObject(Json& out);
Json& AddMember(Json& object, std::string_view key);
void ForEachMember(const Json& in, const std::function<void(const std::string&, const Json&)>& visit);

template <class T>
struct OutOfLineCodec {
    static void Write(Json& out, const T& value);
    static void Read(const Json& in, T& value);
};

/// An optional or a smart pointer. A value that is already there is read in place.
template <class Holder, class T>
struct HolderCodec {
    static void Write(Json& out, const Holder& holder) { holder ? json::Write(out, *holder) : WriteNull(out); }

    static void Read(const Json& in, Holder& holder) {
        if (IsNull(in)) return holder.reset();
        if constexpr (std::is_same_v<Holder, std::optional<T>>) {
            if (!holder) holder.emplace();
        } else {
            if (!holder) holder = std::make_unique<T>();
        }
        json::Read(in, *holder);
    }
};

template <class T, class... Choices>
concept OneOf = (std::is_same_v<T, Choices> || ...);

}  // namespace detail

/// A vector is an object with "x", "y" and so on. A colour is one with "r", "g", "b" and "a", and also reads
/// "#RRGGBB" or "#RRGGBBAA".
template <detail::OneOf<bool, float, double, std::string, Vec2i, Vec2, Vec3, Vec4, Color, Json> T>
struct Codec<T> : detail::OutOfLineCodec<T> {};

template <std::integral T>
    requires(!std::is_same_v<T, bool>)
struct Codec<T> {
    static void Write(Json& out, T value) { detail::WriteInteger(out, static_cast<std::int64_t>(value)); }

    static void Read(const Json& in, T& value) {
        using Limits = std::numeric_limits<T>;
        constexpr auto kMax = std::min<std::uint64_t>(Limits::max(), std::numeric_limits<std::int64_t>::max());
        if (!detail::IsNull(in)) value = static_cast<T>(detail::ReadInteger(in, Limits::min(), kMax));
    }
};

/// An enumeration travels as its number, which need not name a member.
template <class T>
    requires std::is_enum_v<T>
struct Codec<T> {
    using Number = std::underlying_type_t<T>;

    static void Write(Json& out, T value) { json::Write(out, static_cast<Number>(value)); }

    static void Read(const Json& in, T& value) {
        auto number = static_cast<Number>(value);
        json::Read(in, number);
        value = static_cast<T>(number);
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Write(Json& out, const std::vector<T>& list) {
        detail::BeginArray(out);
        for (const T& item : list) json::Write(detail::AddElement(out), item);
    }

    static void Read(const Json& in, std::vector<T>& list) {
        std::vector<T> items;
        detail::ForEachElement(in, [&](const Json& element) {
            T item{};
            json::Read(element, item);
            items.push_back(std::move(item));
        });
        list = std::move(items);
    }

    static bool IsWired(const std::vector<T>& list) {
        return std::all_of(list.begin(), list.end(), [](const T& item) { return json::IsWired(item); });
    }
};

/// A map is an object. As a list of pairs it keeps the order of its keys.
template <class Map, class T>
struct MapCodec {
    static void Write(Json& out, const Map& map) {
        detail::BeginObject(out);
        for (const auto& [key, item] : map) json::Write(detail::AddMember(out, key), item);
    }

    static void Read(const Json& in, Map& map) {
        Map items;
        detail::ForEachMember(in, [&](const std::string& key, const Json& member) {
            json::Read(member, items.insert(items.end(), {key, T{}})->second);
        });
        map = std::move(items);
    }
};

template <class T, class Less>
struct Codec<std::map<std::string, T, Less>> : MapCodec<std::map<std::string, T, Less>, T> {};

template <class T>
struct Codec<std::vector<std::pair<std::string, T>>> : MapCodec<std::vector<std::pair<std::string, T>>, T> {};

template <class T>
struct Codec<std::optional<T>> : detail::HolderCodec<std::optional<T>, T> {};

template <class T>
struct Codec<std::shared_ptr<T>> : detail::HolderCodec<std::shared_ptr<T>, T> {};

template <class T>
struct Codec<std::unique_ptr<T>> : detail::HolderCodec<std::unique_ptr<T>, T> {};

/// A reference is wired by code: it is shown as its target's description, and never read.
template <class T>
struct Codec<Ref<T>> {
    static void Write(Json& out, const Ref<T>& ref) {
        const Entity* target = ref.Identity().Target();
        target ? json::Write(out, target->Describe()) : detail::WriteNull(out);
    }
    static void Read(const Json& /*in*/, Ref<T>& /*ref*/) {}
    static bool IsWired(const Ref<T>& ref) { return static_cast<bool>(ref); }
};

}  // namespace engine::json
