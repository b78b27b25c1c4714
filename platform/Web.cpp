/*
 * Looks up reply headers and percent-encodes text for addresses, both independent of the HTTP
 * client.
 */
#include "platform/Web.h"

#include <cctype>

#include <fmt/format.h>

#include "engine/core/Strings.h"

namespace platform {

std::optional<std::string> WebReply::Header(std::string_view name) const {
    std::optional<std::string> value;
    for (const WebHeader& header : headers) {
        if (strings::EqualsIgnoreCase(header.name, name)) value = header.value;
    }
    return value;
}

std::string EscapeUrlComponent(std::string_view text) {
    std::string escaped;
    for (const unsigned char c : text) {
        // The range test comes first because a locale may call bytes from 0x80 up letters. So each
        // UTF-8 byte is encoded alone: é becomes %C3%A9.
        const bool isPlain = (c < 0x80 && std::isalnum(c)) || c == '-' || c == '.' || c == '_' || c == '~';
        escaped += isPlain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return escaped;
}

}  // namespace platform
