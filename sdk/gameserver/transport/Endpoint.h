#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "platform/Web.h"

namespace Kivra::GameServer {

/// A path on the game server. Every value put into it stays one path segment, whatever it holds.
class Endpoint {
public:
    /// Each "{}" of the pattern takes one segment.
    template <class... Segments>
    explicit Endpoint(std::string_view pattern, const Segments&... segments)
        : _path(fmt::format(fmt::runtime(pattern), platform::EscapeUrlComponent(segments)...)),
          _isSendable((IsSegment(segments) && ...)) {}

    Endpoint WithQuery(std::string_view name, std::string_view value) const {
        Endpoint extended = *this;
        extended._path += fmt::format("?{}={}", name, platform::EscapeUrlComponent(value));
        return extended;
    }

    const std::string& Path() const { return _path; }

    /// False when a segment would lead the request to another route, which no escaping prevents.
    bool IsSendable() const { return _isSendable; }

private:
    static bool IsSegment(std::string_view text) { return !text.empty() && text != "." && text != ".."; }

    std::string _path;
    bool _isSendable;
};

}  // namespace Kivra::GameServer
