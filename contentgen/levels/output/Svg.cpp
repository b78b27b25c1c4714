/*
 * Builds an SVG document as text, one element after another. The constructor opens the document
 * and paints the background, the drawing methods append to the same string, and `Finish` returns
 * it with the closing tag. Later elements cover earlier ones, so callers draw from back to front,
 * and each `BeginFrame` needs its `EndFrame` before `Finish`.
 */
#include "contentgen/levels/output/Svg.h"

#include <array>

namespace contentgen::levels {
namespace {

/// Each on a grid 4 wide and 8 high.
constexpr std::array<std::string_view, 10> kDigits{
    "M0 2Q0 0 2 0T4 2V6Q4 8 2 8T0 6Z",
    "M1 1L2.5 0V8",
    "M0 1.5Q0.5 0 2 0T4 2Q4 3.5 0 8H4",
    "M0 0H4L1.5 3.3Q4 3.3 4 5.6T0 7.5",
    "M3 8V0L0 5.5H4",
    "M4 0H0.5L0.2 3.4Q4 2.6 4 5.5T0 7.5",
    "M3 0Q0 2 0 5.5Q0 8 2 8T4 5.7T0.3 4.3",
    "M0 0H4L1.3 8",
    "M2 3.7Q0.3 3 0.3 1.7T2 0T3.7 1.7T2 3.7Q0 4.5 0 6T2 8T4 6T2 3.7",
    "M1 8Q4 6 4 2.5Q4 0 2 0T0 2.3T3.7 3.7",
};

}  // namespace

Svg::Svg(engine::Vec2i size, std::string_view background) {
    Add(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">)", size.x, size.y);
    Box(Vec2(size) / 2.0f, size, 0, background);
}

void Svg::Box(Vec2 center, Vec2 size, float radius, std::string_view fill) {
    const Vec2 corner = center - size / 2.0f;
    Add(R"(<rect x="{:g}" y="{:g}" width="{:g}" height="{:g}" rx="{:g}" fill="{}"/>)", corner.x, corner.y, size.x,
        size.y, radius, fill);
}

void Svg::Dot(Vec2 center, float radius, std::string_view fill, std::string_view rim) {
    // The rim straddles the edge: at radius 12 it is 2 wide and reaches out to 13.
    Add(R"(<circle cx="{:g}" cy="{:g}" r="{:g}" fill="{}" stroke="{}" stroke-width="{:g}"/>)", center.x, center.y,
        radius, fill, rim, radius / 6);
}

void Svg::Line(Vec2 from, Vec2 to, float width, std::string_view color) {
    Add(R"(<path d="M{:g} {:g}L{:g} {:g}" stroke="{}" stroke-width="{:g}" stroke-linecap="round"/>)", from.x, from.y,
        to.x, to.y, color, width);
}

void Svg::Number(Vec2 center, float height, int number, std::string_view color) {
    constexpr float kAdvance = 6.5f;
    const std::string digits = std::to_string(number);
    const float scale = height / 8;
    // The last digit has no gap after it, so the number 12 is 6.5 + 4 = 10.5 units wide. At height
    // 16 that makes 21 pixels, and the pen starts 10.5 pixels left of the center.
    Vec2 pen = center - Vec2(kAdvance * static_cast<float>(digits.size() - 1) + 4, 8) * scale / 2.0f;
    for (char digit : digits) {
        BeginFrame(pen, scale);
        // A minus sign has no entry in `kDigits`, so `at` throws for a negative number.
        Add(R"(<path d="{}" fill="none" stroke="{}" stroke-width="1.6" stroke-linecap="round" stroke-linejoin="round"/>)",
            kDigits.at(digit - '0'), color);
        EndFrame();
        pen.x += kAdvance * scale;
    }
}

void Svg::Text(Vec2 at, std::string_view anchor, std::string_view text) {
    Add(R"(<text x="{:g}" y="{:g}" text-anchor="{}" font-family="sans-serif" font-size="14" fill="#1B2050">{}</text>)",
        at.x, at.y, anchor, text);
}

void Svg::BeginFrame(Vec2 origin, float scale) {
    // The raw string needs its own delimiter because the text holds a bracket followed by a quote.
    Add(R"svg(<g transform="translate({:g} {:g}) scale({:g})">)svg", origin.x, origin.y, scale);
}

void Svg::EndFrame() {
    Add("</g>");
}

}  // namespace contentgen::levels
