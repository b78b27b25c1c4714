/*
 * Runs HTTP requests side by side, without blocking except in WaitForRequests(). Send() puts a
 * Transfer on the list and hands out its future, and Start() gives it an easy handle on the shared
 * multi handle. Each Poll() lets libcurl move the data, marks finished transfers through Finish(),
 * then completes their futures and drops them from the list. A request that fails before it is
 * sent takes the same way out, so its reply also waits for a Poll(). libcurl keeps pointers into a
 * Transfer, which must therefore stay at one address until it is destroyed.
 */
#include "platform/desktop/CurlWeb.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "platform/desktop/CurlLibrary.h"

namespace platform::desktop {
namespace {

constexpr std::size_t kMaxReplyBytes = std::size_t{16} << 20;
constexpr int kFirstErrorStatus = 400;

const CurlLibrary& Curl() {
    return CurlLibrary::Get();
}

bool BreaksTheLine(std::string_view text) {
    // The explicit length 3 takes in the NUL, at which c_str() would cut the text short. A line
    // break in a header value would start another header.
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

/// Why the request must not be sent; empty when it may.
std::string FindFault(const WebRequest& request) {
    if (BreaksTheLine(request.method) || BreaksTheLine(request.url)) return "The address holds a line break";
    const bool hasBrokenHeader = std::ranges::any_of(request.headers, [](const WebHeader& header) {
        return BreaksTheLine(header.name) || BreaksTheLine(header.value);
    });
    return hasBrokenHeader ? "A header holds a line break" : "";
}

/// The hosts that the environment reaches without its proxy, and this machine.
std::string HostsWithoutProxy() {
    const char* listed = std::getenv("no_proxy");
    if (!listed) listed = std::getenv("NO_PROXY");
    // libcurl takes "*" for every host only when it stands alone, so it must not be joined to the
    // list.
    if (listed && std::string_view(listed) == "*") return listed;
    return fmt::format("localhost,127.0.0.1,::1,{}", listed ? listed : "");
}

std::size_t AppendToBody(const char* data, std::size_t /*one*/, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // Taking fewer bytes than offered makes libcurl end the transfer with an error, so a body over
    // 16 MiB (16 << 20 bytes) fails the request, and Fail() drops the part already read.
    if (body.size() + count > kMaxReplyBytes) return 0;
    body.append(data, count);
    return count;
}

}  // namespace

/// One request, from its sending to its reply.
class CurlWeb::Transfer {
public:
    Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    ~Transfer() {
        // Without an easy handle nothing was set up, and Curl() could throw here if the library
        // failed to load.
        if (!_easy) return;
        Curl().multiRemoveHandle(_multi, _easy);
        Curl().easyCleanup(_easy);
        // libcurl does not copy the header list, so it is freed only after the handle that uses
        // it.
        Curl().slistFreeAll(_headers);
    }

    void Start(CURLM* multi, const WebRequest& request) {
        _multi = multi;
        _easy = Curl().easyInit();
        if (!_easy) return Fail("The request could not be set up");
        SetTarget(request);
        SetContent(request);
        Curl().easySetopt(_easy, CURLOPT_WRITEFUNCTION, AppendToBody);
        Curl().easySetopt(_easy, CURLOPT_WRITEDATA, &_reply.body);
        Curl().easySetopt(_easy, CURLOPT_PRIVATE, this);
        if (Curl().multiAddHandle(multi, _easy) != CURLM_OK) Fail("The request could not be set up");
    }

    void Fail(std::string error) {
        // Replaces the whole reply, so no status, header or partial body stays beside the error.
        _reply = {.error = std::move(error)};
        _hasEnded = true;
    }

    void Finish(CURLcode outcome) {
        if (outcome != CURLE_OK) return Fail(Curl().easyStrerror(outcome));
        long status = 0;
        Curl().easyGetinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        _reply.status = static_cast<int>(status);
        // Redirects are not followed, so a 302 ends here as a success with its status and headers.
        if (status >= kFirstErrorStatus) _reply.error = fmt::format("HTTP {}", status);
        for (curl_header* header = nullptr; (header = Curl().easyNextheader(_easy, CURLH_HEADER, -1, header));) {
            _reply.headers.push_back({header->name, std::string(strings::Trim(header->value))});
        }
        _hasEnded = true;
    }

    bool DeliverIfEnded() {
        if (_hasEnded) answer.Complete(std::move(_reply));
        return _hasEnded;
    }

    Future<WebReply> answer;

private:
    void SetTarget(const WebRequest& request) {
        Curl().easySetopt(_easy, CURLOPT_URL, request.url.c_str());
        Curl().easySetopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
        Curl().easySetopt(_easy, CURLOPT_PATH_AS_IS, 1L);
        Curl().easySetopt(_easy, CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
        Curl().easySetopt(_easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
        Curl().easySetopt(_easy, CURLOPT_NOSIGNAL, 1L);
        // Or giving up on a request would wait for its name lookup.
        Curl().easySetopt(_easy, CURLOPT_QUICK_EXIT, 1L);
    }

    void SetContent(const WebRequest& request) {
        if (request.method != "GET") {
            Curl().easySetopt(_easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
            // The size goes first: COPYPOSTFIELDS copies that many bytes at once, and without it
            // would stop at the first NUL.
            Curl().easySetopt(_easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            Curl().easySetopt(_easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
        }
        // To libcurl "Name:" drops a header of its own, and "Name;" sends an empty one.
        AddHeaderLine("Expect:");
        for (const auto& [name, value] : request.headers)
            AddHeaderLine(value.empty() ? name + ";" : fmt::format("{}: {}", name, value));
        Curl().easySetopt(_easy, CURLOPT_HTTPHEADER, _headers);
    }

    void AddHeaderLine(const std::string& line) { _headers = Curl().slistAppend(_headers, line.c_str()); }

    CURLM* _multi = nullptr;
    CURL* _easy = nullptr;
    curl_slist* _headers = nullptr;
    WebReply _reply;
    bool _hasEnded = false;
};

CurlWeb::CurlWeb(bool isAllowed)
    : _isAllowed(isAllowed), _multi(nullptr, [](void* multi) { Curl().multiCleanup(multi); }) {}

// Members go in reverse order: the transfers leave the multi handle before it is cleaned up.
CurlWeb::~CurlWeb() = default;

Future<WebReply> CurlWeb::Send(const WebRequest& request) {
    Transfer& transfer = _transfers.emplace_back();
    if (!_isAllowed) {
        transfer.Fail("The game was started without a server");
    } else if (std::string fault = FindFault(request); !fault.empty()) {
        transfer.Fail(std::move(fault));
    } else {
        Start(transfer, request);
    }
    return transfer.answer;
}

void CurlWeb::Start(Transfer& transfer, const WebRequest& request) {
    try {
        // The first request loads the library here, and a failed load becomes this request's reply
        // instead of an exception.
        if (!_multi) _multi.reset(Curl().multiInit());
    } catch (const std::runtime_error& notLoaded) {
        return transfer.Fail(notLoaded.what());
    }
    transfer.Start(_multi.get(), request);
}

bool CurlWeb::HasRequestsInFlight() const {
    return !_transfers.empty();
}

void CurlWeb::Poll() {
    if (_transfers.empty()) return;
    if (_multi) {
        int count = 0;
        Curl().multiPerform(_multi.get(), &count);
        while (const CURLMsg* message = Curl().multiInfoRead(_multi.get(), &count)) {
            Transfer* transfer = nullptr;
            Curl().easyGetinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            if (message->msg == CURLMSG_DONE) transfer->Finish(message->data.result);
        }
    }
    // Transfers go only after the message loop, since destroying one removes its handle and with
    // it the message being read.
    _transfers.remove_if([](Transfer& transfer) { return transfer.DeliverIfEnded(); });
}

void CurlWeb::WaitForRequests(std::chrono::milliseconds limit) {
    using std::chrono::steady_clock;
    const auto deadline = steady_clock::now() + limit;
    for (Poll(); HasRequestsInFlight(); Poll()) {
        // Rounded up, so that 0.4 ms left waits 1 ms instead of counting as run out.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - steady_clock::now());
        if (left.count() <= 0) return;
        Curl().multiPoll(_multi.get(), nullptr, 0, static_cast<int>(left.count()), nullptr);
    }
}

}  // namespace platform::desktop
