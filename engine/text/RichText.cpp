/*
 * Walks the markup once and cuts it into runs: a recognised tag changes the current style, and
 * other bytes are added to the text. OpenTags keeps the style in two separate stacks, whose tops
 * apply to the next byte. The parsers return nothing for a value they cannot read; Push then
 * reports failure, and the loop keeps that tag as visible text.
 */
#include "engine/text/RichText.h"

#include <charconv>
#include <utility>

namespace engine::text {
namespace {

constexpr float kLargestSize = 10000;

constexpr std::pair<std::string_view, Color> kNamedColors[] = {
    {"white", kWhite},
    {"black", kBlack},
    {"red", Color::Rgb(0xFF0000)},
    {"green", Color::Rgb(0x00FF00)},
    {"blue", Color::Rgb(0x0000FF)},
    {"cyan", Color::Rgb(0x00FFFF)},
    {"yellow", Color::Rgb(0xFFEB04)},
    {"orange", Color::Rgb(0xFF8000)},
    {"purple", Color::Rgb(0xA020F0)},
};

template <class Number>
std::optional<Number> ParseWhole(std::string_view text, auto... base) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    // Parsing stops at the first character that does not fit, so without the check on `end` a
    // value such as "60px" would pass as 60.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

std::optional<Color> ParseColor(std::string_view value) {
    for (const auto& [name, color] : kNamedColors)
        if (value == name) return color;
    if (!value.starts_with('#')) return std::nullopt;

    const std::string_view digits = value.substr(1);
    const auto number = ParseWhole<std::uint32_t>(digits, 16);
    if (number && digits.size() == 6) return Color::Rgb(*number);
    // The last two digits are the opacity: #FF800080 gives the colour FF8000 and 128 / 255, about
    // 0.5.
    if (number && digits.size() == 8) return Color::Rgb(*number >> 8, static_cast<float>(*number & 0xFF) / 255);
    return std::nullopt;
}

std::optional<float> ParseSize(std::string_view value, float baseSize) {
    const bool isPercentage = value.ends_with('%');
    if (isPercentage) value.remove_suffix(1);
    const auto number = ParseWhole<float>(value);
    // Written as a negated range so that "nan", which `from_chars` accepts, fails too. For a
    // percentage the limit applies to the number before the sign.
    if (!number || !(*number > 0 && *number <= kLargestSize)) return std::nullopt;
    return isPercentage ? baseSize * *number / 100 : *number;
}

/// The sizes and colours whose tags are open.
class OpenTags {
public:
    explicit OpenTags(float baseSize) : _sizes{baseSize}, _colors{std::nullopt} {}

    /// False when `tag` is none of ours.
    bool Apply(std::string_view tag) {
        if (tag == "b" || tag == "/b" || tag == "i" || tag == "/i") return true;  // the typeface has one style
        if (tag == "/size") return Pop(_sizes);
        if (tag == "/color") return Pop(_colors);
        // Percentages refer to the base size, not the enclosing tag: with a base of 40, 80% is 32
        // at any depth.
        if (tag.starts_with("size=")) return Push(_sizes, ParseSize(ValueOf(tag), _sizes.front()));
        if (tag.starts_with("color=")) return Push(_colors, ParseColor(ValueOf(tag)));
        return tag.starts_with('#') && Push(_colors, ParseColor(tag));
    }

    float CurrentSize() const { return _sizes.back(); }
    std::optional<Color> CurrentColor() const { return _colors.back(); }

private:
    static std::string_view ValueOf(std::string_view tag) { return tag.substr(tag.find('=') + 1); }

    static bool Push(auto& stack, const auto& value) {
        if (value) stack.emplace_back(*value);
        return value.has_value();
    }

    static bool Pop(auto& stack) {
        // The bottom entry is the default style and must stay, since the current style is read
        // from the back. A surplus closing tag is swallowed without effect.
        if (stack.size() > 1) stack.pop_back();
        return true;
    }

    std::vector<float> _sizes;
    std::vector<std::optional<Color>> _colors;
};

}  // namespace

std::vector<Run> ParseRichText(std::string_view markup, float baseSize) {
    std::vector<Run> runs;
    OpenTags tags(baseSize);
    for (std::size_t at = 0; at < markup.size(); ++at) {
        // Stopping at another '<' as well lets a later tag count: in "<<b>" the first bracket is
        // text and "<b>" is still a tag.
        const std::size_t end = markup[at] == '<' ? markup.find_first_of("<>", at + 1) : std::string_view::npos;
        if (end != std::string_view::npos && markup[end] == '>' && tags.Apply(markup.substr(at + 1, end - at - 1))) {
            at = end;
            continue;
        }
        // Runs start only when a byte of text needs them, so tags with nothing between them leave
        // no empty run, and `<b>` does not split one.
        if (runs.empty() || runs.back().size != tags.CurrentSize() || runs.back().color != tags.CurrentColor())
            runs.push_back({.size = tags.CurrentSize(), .color = tags.CurrentColor()});
        runs.back().text += markup[at];
    }
    return runs;
}

}  // namespace engine::text
