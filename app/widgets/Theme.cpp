/*
 * Builds the paths of sprites from short names; a tone's name goes on the end, so "Button" with
 * Tone::Red gives Art/Ui/ButtonRed.
 */
#include "app/widgets/Theme.h"

#include <array>

#include <fmt/format.h>

namespace app::theme {

ui::Sprite Icon(std::string_view name) {
    return ui::Sprite(fmt::format("Art/Icons/{}", name));
}

ui::Sprite Chrome(std::string_view name) {
    return ui::Sprite(fmt::format("Art/Ui/{}", name));
}

ui::Sprite Chrome(std::string_view name, Tone tone) {
    // Follows the order of Tone's enumerators, as the tone's value is the index; at() throws for a
    // value beyond them.
    constexpr std::array kToneNames{"Green", "Orange", "Red", "Blue", "Purple", "Grey"};
    return Chrome(fmt::format("{}{}", name, kToneNames.at(static_cast<std::size_t>(tone))));
}

}  // namespace app::theme
