#include "platform/desktop/CurlWeb.h"

#include <algorithm>
#include <cstdlib>

#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/core/Strings.h"

namespace platform::desktop {
namespace {

constexpr std::size_t kMaxReplyBytes = std::size_t{16} << 20;
constexpr int kFirstErrorStatus = 400;

bool BreaksTheLine(std::string_view text) {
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
    if (listed && std::string_view(listed) == "*") return listed;
    return fmt::format("localhost,127.0.0.1,::1,{}", listed ? listed : "");
}

std::size_t AppendToBody(const char* data, std::size_t /*one*/, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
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
        if (!_easy) return;
        curl_multi_remove_handle(_multi, _easy);
        curl_easy_cleanup(_easy);
        curl_slist_free_all(_headers);
    }

    void Start(CURLM* multi, const WebRequest& request) {
        _multi = multi;
        _easy = curl_easy_init();
        if (!_easy) return Fail("The request could not be set up");
        SetTarget(request);
        SetContent(request);
        curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, AppendToBody);
        curl_easy_setopt(_easy, CURLOPT_WRITEDATA, &_reply.body);
        curl_easy_setopt(_easy, CURLOPT_PRIVATE, this);
        if (curl_multi_add_handle(multi, _easy) != CURLM_OK) Fail("The request could not be set up");
    }

    void Fail(std::string error) {
        _reply = {.error = std::move(error)};
        _hasEnded = true;
    }

    void Finish(CURLcode outcome) {
        if (outcome != CURLE_OK) return Fail(curl_easy_strerror(outcome));
        long status = 0;
        curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        _reply.status = static_cast<int>(status);
        if (status >= kFirstErrorStatus) _reply.error = fmt::format("HTTP {}", status);
        for (curl_header* header = nullptr; (header = curl_easy_nextheader(_easy, CURLH_HEADER, -1, header));) {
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
        curl_easy_setopt(_easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(_easy, CURLOPT_PATH_AS_IS, 1L);
        curl_easy_setopt(_easy, CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
        curl_easy_setopt(_easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
        curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
        // Or giving up on a request would wait for its name lookup.
        curl_easy_setopt(_easy, CURLOPT_QUICK_EXIT, 1L);
    }

    void SetContent(const WebRequest& request) {
        if (request.method != "GET") {
            curl_easy_setopt(_easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
            curl_easy_setopt(_easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            curl_easy_setopt(_easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
        }
        // To libcurl "Name:" drops a header of its own, and "Name;" sends an empty one.
        AddHeaderLine("Expect:");
        for (const auto& [name, value] : request.headers)
            AddHeaderLine(value.empty() ? name + ";" : fmt::format("{}: {}", name, value));
        curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headers);
    }

    void AddHeaderLine(const std::string& line) { _headers = curl_slist_append(_headers, line.c_str()); }

    CURLM* _multi = nullptr;
    CURL* _easy = nullptr;
    curl_slist* _headers = nullptr;
    WebReply _reply;
    bool _hasEnded = false;
};

CurlWeb::CurlWeb(bool isAllowed)
    : _isAllowed(isAllowed), _multi(nullptr, [](void* multi) { curl_multi_cleanup(multi); }) {}

CurlWeb::~CurlWeb() = default;

Future<WebReply> CurlWeb::Send(const WebRequest& request) {
    Transfer& transfer = _transfers.emplace_back();
    if (!_isAllowed) {
        transfer.Fail("The game was started without a server");
    } else if (std::string fault = FindFault(request); !fault.empty()) {
        transfer.Fail(std::move(fault));
    } else {
        [[maybe_unused]] static const CURLcode setUpOnce = curl_global_init(CURL_GLOBAL_DEFAULT);
        if (!_multi) _multi.reset(curl_multi_init());
        transfer.Start(_multi.get(), request);
    }
    return transfer.answer;
}

bool CurlWeb::HasRequestsInFlight() const {
    return !_transfers.empty();
}

void CurlWeb::Poll() {
    if (_transfers.empty()) return;
    if (_multi) {
        int count = 0;
        curl_multi_perform(_multi.get(), &count);
        while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &count)) {
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            if (message->msg == CURLMSG_DONE) transfer->Finish(message->data.result);
        }
    }
    _transfers.remove_if([](Transfer& transfer) { return transfer.DeliverIfEnded(); });
}

void CurlWeb::WaitForRequests(std::chrono::milliseconds limit) {
    using std::chrono::steady_clock;
    const auto deadline = steady_clock::now() + limit;
    for (Poll(); HasRequestsInFlight(); Poll()) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - steady_clock::now());
        if (left.count() <= 0) return;
        curl_multi_poll(_multi.get(), nullptr, 0, static_cast<int>(left.count()), nullptr);
    }
}

}  // namespace platform::desktop
