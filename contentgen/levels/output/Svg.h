#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/Math.h"

namespace contentgen::levels {

/// An SVG document being written, front to back.
class Svg {
public:
    using Vec2 = engine::Vec2;

    Svg(engine::Vec2i size, std::string_view background);

    void Box(Vec2 center, Vec2 size, float radius, std::string_view fill);
    void Dot(Vec2 center, float radius, std::string_view fill, std::string_view rim = "none");
    void Line(Vec2 from, Vec2 to, float width, std::string_view color);

    /// Drawn with strokes, so that it survives the engine's rasteriser, which leaves text out.
    void Number(Vec2 center, float height, int number, std::string_view color);

    /// `anchor` is "start", "middle" or "end".
    void Text(Vec2 at, std::string_view anchor, std::string_view text);

    /// Until `EndFrame`, one unit is `scale` pixels and the origin lies at `origin`.
    void BeginFrame(Vec2 origin, float scale);
    void EndFrame();

    std::string Finish() const { return _text + "</svg>\n"; }

private:
    template <class... Args>
    void Add(fmt::format_string<Args...> format, Args&&... args) {
        fmt::format_to(std::back_inserter(_text), format, std::forward<Args>(args)...);
        _text += '\n';
    }

    std::string _text;
};

}  // namespace contentgen::levels
