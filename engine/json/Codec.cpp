/*
 * Converts the basic values, colours and vectors to and from JSON, and supplies the steps from
 * which the templates in the header build numbers, lists and objects. `OutOfLineCodec` deals with
 * null and then picks a `WriteValue` or `ReadValue` overload by type. Colours and vectors are
 * wrapped as small records, so they go back through `json::Write` and `json::Read` and follow the
 * rules for records. Wrong types and ranges end in an `Error`.
 */
#include "engine/json/Codec.h"

#include <charconv>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Strings.h"
#include "engine/json/FieldTable.h"

namespace engine::json::detail {
namespace {

void Expect(bool isRightType, std::string_view wanted, const Json& in) {
    if (!isRightType) throw Error(fmt::format("expected {}, found {}", wanted, in.type_name()));
}

// Presents a vector as a record, so a `Vec2i` of 3 and 5 becomes {"x": 3, "y": 5}. It holds a
// reference, so reading changes the caller's vector directly, and an axis that is missing keeps
// its value.
template <class Vector>
struct Axes {
    Vector& vector;

    void Fields(FieldTable& table) {
        constexpr std::string_view kNames = "xyzw";
        for (int axis = 0; axis < Vector::length(); ++axis) table.Add(kNames.substr(axis, 1), vector[axis]);
    }
};

struct Channels {
    Color& color;

    void Fields(FieldTable& table) {
        table.Add("r", color.r);
        table.Add("g", color.g);
        table.Add("b", color.b);
        table.Add("a", color.a);
    }
};

Color ParseHexColor(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    const char* end = text.data() + text.size();
    std::uint32_t digits = 0;
    // The size is checked first, so at most eight digits reach the parser and they fit 32 bits.
    // Comparing the end pointer refuses a text with anything but hex digits in it.
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha) ||
        std::from_chars(text.data() + 1, end, digits, 16).ptr != end) {
        throw Error("expected a colour as #RRGGBB or #RRGGBBAA");
    }
    // With "#FF800040" the upper 24 bits give the colour FF8000, and the last byte, 0x40, gives an
    // alpha of 64 / 255, about 0.25.
    return hasAlpha ? Color::Rgb(digits >> 8, static_cast<float>(digits & 0xFF) / 255) : Color::Rgb(digits);
}

void WriteValue(Json& out, bool value) {
    out = value;
}

void WriteValue(Json& out, double value) {
    out = value;
}

/// By its shortest decimal form, or 0.1f would be written as 0.10000000149011612.
void WriteValue(Json& out, float value) {
    out = strings::ParseDouble(fmt::to_string(value)).value_or(value);
}

void WriteValue(Json& out, const std::string& value) {
    out = value;
}

void WriteValue(Json& out, const Json& value) {
    out = value;
}

// Taken by value because `Channels` needs a colour it may change.
void WriteValue(Json& out, Color value) {
    json::Write(out, Channels{value});
}

template <int Size, class Scalar>
void WriteValue(Json& out, glm::vec<Size, Scalar> value) {
    json::Write(out, Axes<glm::vec<Size, Scalar>>{value});
}

void ReadValue(const Json& in, bool& value) {
    Expect(in.is_boolean(), "true or false", in);
    value = in.get<bool>();
}

template <std::floating_point Number>
void ReadValue(const Json& in, Number& value) {
    Expect(in.is_number(), "a number", in);
    const double number = in.get<double>();
    // Checked before the cast, which is undefined for a value the type cannot hold: 1e39 is a fine
    // double but too large for a float.
    if (std::abs(number) > std::numeric_limits<Number>::max()) throw Error("the number is out of range");
    value = static_cast<Number>(number);
}

// A text replaces the colour as a whole, while an object changes only the channels it names.
void ReadValue(const Json& in, Color& value) {
    if (in.is_string()) {
        value = ParseHexColor(in.get_ref<const std::string&>());
    } else {
        Channels channels{value};
        json::Read(in, channels);
    }
}

template <int Size, class Scalar>
void ReadValue(const Json& in, glm::vec<Size, Scalar>& value) {
    Axes<glm::vec<Size, Scalar>> axes{value};
    json::Read(in, axes);
}

}  // namespace

template <class T>
void OutOfLineCodec<T>::Write(Json& out, const T& value) {
    WriteValue(out, value);
}

template <class T>
void OutOfLineCodec<T>::Read(const Json& in, T& value) {
    // For `Json` a null is a value like any other and is stored, so this case comes before those
    // that treat null specially.
    if constexpr (std::is_same_v<T, Json>) {
        value = in;
    } else if constexpr (std::is_same_v<T, std::string>) {
        Expect(in.is_string() || in.is_null(), "a text", in);
        value = in.is_null() ? std::string() : in.get<std::string>();
    } else if (!in.is_null()) {
        ReadValue(in, value);
    }
}

// The bodies above are visible only in this file, so a type added to the list in the header also
// needs a line here, or it will not link.
template struct OutOfLineCodec<bool>;
template struct OutOfLineCodec<float>;
template struct OutOfLineCodec<double>;
template struct OutOfLineCodec<std::string>;
template struct OutOfLineCodec<Vec2i>;
template struct OutOfLineCodec<Vec2>;
template struct OutOfLineCodec<Vec3>;
template struct OutOfLineCodec<Vec4>;
template struct OutOfLineCodec<Color>;
template struct OutOfLineCodec<Json>;

bool IsNull(const Json& in) {
    return in.is_null();
}

void WriteNull(Json& out) {
    out = nullptr;
}

void WriteInteger(Json& out, std::int64_t value) {
    out = value;
}

std::int64_t ReadInteger(const Json& in, std::int64_t min, std::int64_t max) {
    Expect(in.is_number(), "a whole number", in);
    const double approximate = in.get<double>();
    // A number written as 3.0 passes as whole; 3.5 does not.
    if (approximate != std::trunc(approximate)) throw Error("expected a whole number, found a fraction");
    // A double cannot tell neighbouring whole numbers apart beyond 2^53, so integers are judged by
    // their exact value. An unsigned one above the signed maximum would wrap, and a floating one
    // of 2^63 or more has no defined conversion.
    const bool fits = in.is_number_unsigned() ? std::in_range<std::int64_t>(in.get<std::uint64_t>())
                                              : in.is_number_integer() || std::abs(approximate) < 0x1p63;
    // `fits` has to come first, as it makes the conversions after it valid. For a `uint8_t` the
    // limits are 0 and 255, so 300 is refused here.
    if (!fits || in.get<std::int64_t>() < min || in.get<std::int64_t>() > max) {
        throw Error("the number is out of range");
    }
    return in.get<std::int64_t>();
}

void BeginArray(Json& out) {
    out = Json::array();
}

// The reference is good only until the next element is added, which may move the array's storage.
Json& AddElement(Json& array) {
    return array.emplace_back();
}

void ForEachElement(const Json& in, const std::function<void(const Json&)>& visit) {
    Expect(in.is_array() || in.is_null(), "a list", in);
    // A null has no elements, so the loop does nothing and the caller ends up with an empty list.
    for (const Json& element : in) visit(element);
}

void BeginObject(Json& out) {
    out = Json::object();
}

// A key that is already there gives the same member again, so in a list of pairs the later
// duplicate wins.
Json& AddMember(Json& object, std::string_view key) {
    return object[std::string(key)];
}

void ForEachMember(const Json& in, const std::function<void(const std::string&, const Json&)>& visit) {
    Expect(in.is_object() || in.is_null(), "an object", in);
    for (auto member = in.begin(); member != in.end(); ++member) visit(member.key(), member.value());
}

}  // namespace engine::json::detail
