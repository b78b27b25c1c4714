/*
 * Writes a colour as hexadecimal text, one byte for each channel.
 */
#include "framework/utils/ColorExtension.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Math.h"

namespace Norviks::Runtime::Utils::ColorExtension {
namespace {

int ToByte(float channel) {
    // Clamping keeps each channel at two digits: 2.0 scales to 510 and is written as FF.
    return std::clamp(RoundToInt(channel * 255.0f), 0, 255);
}

}  // namespace

std::string ToHex(Color color, bool includeAlpha) {
    std::string hex = fmt::format("#{:02X}{:02X}{:02X}", ToByte(color.r), ToByte(color.g), ToByte(color.b));
    if (includeAlpha) hex += fmt::format("{:02X}", ToByte(color.a));
    return hex;
}

}  // namespace Norviks::Runtime::Utils::ColorExtension
