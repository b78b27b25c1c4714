#pragma once

#include <string>
#include <utility>

#include "engine/json/Codec.h"

namespace engine::ui {

/// Names an SVG picture among the resources, without its extension: `Sprite("Art/Icons/Coin")`. The default is none.
///
/// A root attribute `data-slice="left top right bottom"` marks borders that keep their size while the middle
/// stretches. With no top and bottom border the picture scales to its height and stretches only sideways.
/// A root attribute `data-most-pixels="128"` marks a soft picture, such as a glow, that is never rasterised with a
/// longer side than that: filtering scales it up with no visible loss, and it saves room in the atlas.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    explicit operator bool() const { return !_name.empty(); }
    bool operator==(const Sprite&) const = default;

private:
    std::string _name;
};

}  // namespace engine::ui

template <>
struct engine::json::Codec<engine::ui::Sprite> {
    static void Write(Json& out, const ui::Sprite& sprite) { json::Write(out, sprite.Name()); }

    static void Read(const Json& in, ui::Sprite& sprite) {
        std::string name;
        json::Read(in, name);
        sprite = ui::Sprite(std::move(name));
    }

    static bool IsWired(const ui::Sprite& sprite) { return static_cast<bool>(sprite); }
};
