/*
 * Makes up to twelve random changes to a JSON document. For each, `AnyValueIn` walks down to some
 * value and `Change` alters it according to its type. A string that holds an object or array is
 * parsed, sent through `Mutate` again and written back as text. Randomness comes from the dice
 * passed in, so the same seed gives the same choices outside libFuzzer's own mutation.
 */
#include "tests/fuzz/JsonMutator.h"

#include <limits>

#include <nlohmann/json.hpp>

namespace testing::fuzz {
namespace {

using engine::Json;

constexpr int kIntMax = std::numeric_limits<int>::max();
// The two extremes are listed twice, which gives them 4 of the 17 draws.
constexpr std::array kIntegers{0,    1,    -1,    2,       7,       45,      100,          127,         256,
                               -256, 1000, 65536, 1 << 30, kIntMax, kIntMax, -kIntMax - 1, -kIntMax - 1};
// 3e38 still fits a `float`, but twice as much does not.
constexpr std::array kFractions{0.0, 0.5, -1.0, 1e-30, 45.0, 1e4, 1e10, -1e20, 3e38, -3e38};
constexpr std::array kTexts{"",
                            "0",
                            "-1",
                            "2147483647",
                            "1e999",
                            "nan",
                            "0001-01-01",
                            "null",
                            "9999-12-31T23:59:59Z",
                            "2027-01-15T12:00:05",
                            "<size=1e38>",
                            "../Level_1",
                            "{}"};
constexpr std::size_t kMostChanges = 12;

Json ChangedText(std::string text, Dice& dice) {
    // Parsing without exceptions gives a discarded value for broken text, which is not structured
    // and so falls through. One time in twenty JSON falls through too.
    if (Json inner = Json::parse(text, nullptr, false); inner.is_structured() && !dice.OneIn(20)) {
        Mutate(inner, dice);
        return engine::json::Dump(inner);
    }
    if (dice.OneIn(2)) return dice.Pick(kTexts);
    const std::size_t size = text.size();
    // Makes room to grow by 16 bytes. The mutator is told the old size and the new limit, and the
    // text is then cut to what it reports.
    text.resize(size + 16);
    text.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(text.data()), size, text.size()));
    return text;
}

Json ChangedNumber(const Json& number, Dice& dice) {
    if (dice.OneIn(2)) {
        // Moves by whole steps: 45 with a draw of -2.6 becomes 42. The clamp keeps the cast to
        // `int` below within range.
        const double near = std::clamp(number.get<double>() + std::round(dice.Between(-4, 4)), -1e9, 1e9);
        return number.is_number_float() ? Json(near) : Json(static_cast<int>(near));
    }
    return number.is_number_float() ? Json(dice.Pick(kFractions)) : Json(dice.Pick(kIntegers));
}

void ChangeList(Json& list, Dice& dice) {
    if (list.empty()) {
        if (list.is_array() && dice.OneIn(4)) list.push_back(dice.Pick(kIntegers));
        return;
    }
    const auto item = std::next(list.begin(), static_cast<std::ptrdiff_t>(dice.Below(list.size())));
    // Objects only shrink here, as a copied member would need a key of its own.
    if (list.is_object() || dice.OneIn(2)) {
        dice.OneIn(8) ? list.clear() : void(list.erase(item));
    } else {
        // Usually one copy, otherwise 0 to 99. The item is copied first, so the value does not
        // refer into the list being changed.
        list.insert(item, dice.OneIn(8) ? dice.Below(100) : 1, Json(*item));
    }
}

void SetEveryNumber(Json& value, int integer, double fraction) {
    if (value.is_number()) value = value.is_number_float() ? Json(fraction) : Json(integer);
    if (!value.is_structured()) return;
    for (Json& member : value) SetEveryNumber(member, integer, fraction);
}

void Change(Json& value, Dice& dice) {
    if (dice.OneIn(100)) {
        const std::array<Json, 5> others{nullptr, 1e300, "", Json::array({value}), Json::object()};
        value = dice.Pick(others);
    } else if (value.is_structured() && dice.OneIn(3)) {
        // Drawn in a statement of its own: the order in which arguments are evaluated is not
        // fixed, and the same seed could give different documents.
        const int integer = dice.Pick(kIntegers);
        SetEveryNumber(value, integer, dice.Pick(kFractions));
    } else if (value.is_structured()) {
        ChangeList(value, dice);
    } else if (value.is_string()) {
        value = ChangedText(value, dice);
    } else if (value.is_number()) {
        value = ChangedNumber(value, dice);
    } else {
        // Flips a boolean, and turns null into true.
        value = value != true;
    }
}

/// Goes down by chance, so that one long list does not draw all the changes.
Json& AnyValueIn(Json& value, Dice& dice) {
    if (!value.is_structured() || value.empty() || dice.OneIn(12)) return value;
    return AnyValueIn(*std::next(value.begin(), static_cast<std::ptrdiff_t>(dice.Below(value.size()))), dice);
}

}  // namespace

void Mutate(Json& document, Dice& dice) {
    for (std::size_t changes = 1 + dice.Below(kMostChanges); changes > 0; --changes) {
        Json& value = AnyValueIn(document, dice);
        // The root is left alone three times in four, so a round may change nothing.
        if (&value != &document || dice.OneIn(4)) Change(value, dice);
    }
}

}  // namespace testing::fuzz
