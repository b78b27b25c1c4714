#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine::text {

/// A stretch of text in one size and colour.
struct Run {
    std::string text;
    float size = 0;
    std::optional<Color> color;  ///< None: the colour of the whole text.

    bool operator==(const Run&) const = default;
};

/// Splits text at its `<size=60>`, `<size=80%>`, `<color=#RRGGBB>`, `<color=red>` and `<#RRGGBB>` tags.
/// Sizes and colours nest independently, so tags may overlap or stay open. `<b>` and `<i>` change nothing, and
/// anything else in brackets is plain text.
std::vector<Run> ParseRichText(std::string_view markup, float baseSize);

}  // namespace engine::text
