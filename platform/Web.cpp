#include "platform/Web.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

namespace platform {

std::optional<std::string> WebReply::Header(std::string_view name) const {
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    std::optional<std::string> value;
    for (const WebHeader& header : headers) {
        if (std::ranges::equal(header.name, name, {}, lower, lower)) value = header.value;
    }
    return value;
}

std::string EscapeUrlComponent(std::string_view text) {
    std::string escaped;
    for (const unsigned char c : text) {
        const bool isPlain = (c < 0x80 && std::isalnum(c)) || c == '-' || c == '.' || c == '_' || c == '~';
        escaped += isPlain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return escaped;
}

}  // namespace platform
