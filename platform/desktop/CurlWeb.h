#pragma once

#include <list>

#include "platform/Web.h"

namespace platform::desktop {

/// Web requests on libcurl's multi interface, polled on the frame loop.
class CurlWeb final : public Web {
public:
    /// Without `isAllowed` every request fails, and nothing leaves the machine.
    explicit CurlWeb(bool isAllowed);
    ~CurlWeb() override;

    Future<WebReply> Send(const WebRequest& request) override;
    bool HasRequestsInFlight() const override;
    void Poll() override;
    void WaitForRequests(std::chrono::milliseconds limit) override;

private:
    class Transfer;

    void Start(Transfer& transfer, const WebRequest& request);

    bool _isAllowed;
    /// Made for the first request, since setting the library up would delay the first frame.
    std::unique_ptr<void, void (*)(void*)> _multi;
    std::list<Transfer> _transfers;
};

}  // namespace platform::desktop
