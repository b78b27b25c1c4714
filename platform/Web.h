#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tasks/Waits.h"
#include "platform/Service.h"

namespace platform {

struct WebHeader {
    std::string name;
    std::string value;
};

struct WebRequest {
    std::string method = "GET";
    std::string url;
    std::vector<WebHeader> headers;
    std::string body;
    /// For the whole exchange; 0 is no limit.
    std::chrono::milliseconds timeout{0};
};

struct WebReply {
    /// The HTTP status, or 0 when no whole reply arrived.
    int status = 0;
    std::vector<WebHeader> headers;
    std::string body;
    /// Why the request failed: no reply, or a status of 400 or more. It never quotes a header or a body.
    std::string error;

    bool Succeeded() const { return error.empty(); }

    /// The value of the last header of that name, in any case.
    std::optional<std::string> Header(std::string_view name) const;
};

/// HTTP and HTTPS requests that never block a frame. Certificates are checked and redirects are not followed.
class Web : public Service<Web> {
public:
    /// The reply comes on a later frame, also for a request that is refused (such as a header with a line break).
    /// The request goes on when the result is dropped.
    virtual Future<WebReply> Send(const WebRequest& request) = 0;

    virtual bool HasRequestsInFlight() const = 0;

    /// Moves the requests on and completes those that have ended. The host calls it every frame.
    virtual void Poll() = 0;

    /// Blocks until no request is in flight, or for `limit` at most.
    virtual void WaitForRequests(std::chrono::milliseconds limit) = 0;
};

/// Percent-encodes all but letters, digits and "-._~", for one path segment or query value.
std::string EscapeUrlComponent(std::string_view text);

}  // namespace platform
