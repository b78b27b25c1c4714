#include "engine/text/TextLayout.h"

#include <algorithm>
#include <limits>

namespace engine::text {
namespace {

constexpr float kLineHeight = 1.2f;  // in ems
constexpr float kSmallestScale = 0.05f;
constexpr int kBisectionSteps = 10;
constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr float kFitTolerance = 1.0001f;  // a box made from a text's own size must hold it despite rounding

/// A shaped glyph at its full size.
struct Item {
    ShapedGlyph glyph;
    const Run* run;
    char character;  // the first byte, which is enough to tell blanks and line ends

    float Advance() const { return IsLineEnd() ? 0 : glyph.advance * run->size; }
    bool IsLineEnd() const { return character == '\n'; }
    bool IsBlank() const { return character == ' ' || character == '\t' || character == '\r' || IsLineEnd(); }
};

struct Line {
    std::span<const Item> items;
    float width = 0;  // without trailing blanks
    float fontSize = 0;
};

struct Block {
    std::vector<Line> lines;
    Vec2 size;
    bool splitsAWord = false;
};

std::vector<Item> Shape(std::span<const Run> runs) {
    std::vector<Item> items;
    for (const Run& run : runs)
        for (const ShapedGlyph& glyph : Font::Instance().Shape(run.text))
            items.push_back({glyph, &run, run.text[glyph.byte]});
    return items;
}

/// How many of `items` go on their first line.
std::size_t LineLength(std::span<const Item> items, float maxWidth) {
    float width = 0;
    std::size_t afterLastBlank = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].IsLineEnd()) return i + 1;
        width += items[i].Advance();
        if (items[i].IsBlank())
            afterLastBlank = i + 1;
        else if (width > maxWidth && i > 0)
            return afterLastBlank > 0 ? afterLastBlank : i;
    }
    return items.size();
}

Line Measure(std::span<const Item> items) {
    Line line{items};
    float pen = 0;
    for (const Item& item : items) {
        pen += item.Advance();
        if (!item.IsBlank()) line.width = pen;
        line.fontSize = std::max(line.fontSize, item.run->size);
    }
    return line;
}

Block BreakLines(std::span<const Item> items, float maxWidth) {
    Block block;
    while (!items.empty()) {
        const Line line = Measure(items.first(LineLength(items, maxWidth)));
        items = items.subspan(line.items.size());
        block.lines.push_back(line);
        block.size = {std::max(block.size.x, line.width), block.size.y + line.fontSize * kLineHeight};
        block.splitsAWord |= !items.empty() && !line.items.back().IsBlank();
    }
    return block;
}

/// The room that the box gives to text of full size when that text is drawn at `scale`.
Vec2 Room(const LayoutOptions& options, float scale) {
    const auto side = [scale](float length) { return length > 0 ? length * kFitTolerance / scale : kUnlimited; };
    return {side(options.box.x), side(options.box.y)};
}

Block BreakLines(std::span<const Item> items, const LayoutOptions& options, float scale) {
    return BreakLines(items, options.wrap ? Room(options, scale).x : kUnlimited);
}

/// Closes in on the last value that `holds` on the way from `good` to `bad`.
float Bisect(float good, float bad, const auto& holds) {
    for (int step = 0; step < kBisectionSteps; ++step) {
        const float middle = (good + bad) / 2;
        (holds(middle) ? good : bad) = middle;
    }
    return good;
}

/// The same number of lines at the least width, so that no single word is left over for the last.
Block Balanced(std::span<const Item> items, const Block& block) {
    const auto isAsGood = [&](float width) {
        const Block narrower = BreakLines(items, width);
        return !narrower.splitsAWord && narrower.size.y <= block.size.y;
    };
    return BreakLines(items, Bisect(block.size.x * kFitTolerance, 0, isAsGood));
}

float LargestScaleThatFits(std::span<const Item> items, const LayoutOptions& options) {
    const auto fits = [&](float scale) {
        const Block block = BreakLines(items, options, scale);
        return !block.splitsAWord && glm::all(glm::lessThanEqual(block.size, Room(options, scale)));
    };
    return fits(1) ? 1 : Bisect(kSmallestScale, 1, fits);
}

void Place(const Line& line, Vec2 leftMiddle, TextLayout& layout) {
    Vec2 pen = leftMiddle - Vec2(0, Font::Instance().CapHeight() * line.fontSize * layout.scale / 2);
    for (const Item& item : line.items) {
        const float size = item.run->size * layout.scale;
        if (!item.IsBlank())
            layout.glyphs.push_back({item.glyph.id, pen + item.glyph.offset * size, size, item.run->color});
        pen.x += item.Advance() * layout.scale;
    }
    layout.end = {pen.x, leftMiddle.y};
}

}  // namespace

TextLayout LayOut(std::span<const Run> runs, const LayoutOptions& options) {
    const std::vector<Item> items = Shape(runs);
    const float scale = options.shrinkToFit ? LargestScaleThatFits(items, options) : 1;
    Block block = BreakLines(items, options, scale);
    if (options.wrap && options.align.x == 0.5f && block.lines.size() > 1) block = Balanced(items, block);

    TextLayout layout{.size = block.size * scale,
                      .end = options.box * options.align,
                      .lineCount = static_cast<int>(block.lines.size()),
                      .scale = scale};
    float top = (options.box.y - layout.size.y) * options.align.y + layout.size.y;
    for (const Line& line : block.lines) {
        const float height = line.fontSize * kLineHeight * scale;
        Place(line, {(options.box.x - line.width * scale) * options.align.x, top - height / 2}, layout);
        top -= height;
    }
    return layout;
}

}  // namespace engine::text
