/*
 * Serves the game's profile and login calls over real HTTP on the loopback address. The server's
 * handlers record each request, then answer from a plan if one matches or from the stored profiles
 * otherwise. Handlers and tests run on different threads and share the lists, profiles and login
 * flag under one mutex. The destructor has to release silent answers before the server can stop.
 */
#include "tests/support/LoopbackGameServer.h"

#include <latch>
#include <list>
#include <mutex>
#include <thread>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Strings.h"
#include "platform/Web.h"
#include "tests/support/Frames.h"
#include "tests/support/Http.h"

namespace testing {

using engine::Json;
namespace strings = engine::strings;

namespace {

// The subject doubles as the issuer, which makes the certificate self-signed. It is valid from an
// hour ago to an hour from now. Signing comes last because the signature covers the fields set
// before it, and takes no digest because Ed25519 hashes by itself.
std::unique_ptr<httplib::Server> MakeSelfSignedServer() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"),
                                                                  EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), nullptr);
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

/// The segment after the area and the package.
std::string CallOf(const std::string& target) {
    // The leading slash yields an empty first segment, so "/a/b/update/user1" gives "update" at
    // index 3.
    const std::vector<std::string_view> segments = strings::Split(target, '/');
    return std::string(segments.size() > 3 ? segments[3] : "");
}

}  // namespace

struct LoopbackGameServer::State {
    void Handle(const httplib::Request& received, httplib::Response& response) {
        Request request{received.method, received.target, {}, received.body};
        for (const auto& [name, value] : received.headers) request.headers[strings::ToLower(name)] = value;

        // Decide lets go of the mutex before it returns, so an answer that stays silent does not
        // block other requests.
        const Answer answer = Decide(request);
        response.status = answer.status;
        for (const auto& [name, value] : answer.headers) response.set_header(name, value);
        if (answer.fault == Answer::Fault::Silence) stopping.wait();
        if (answer.fault == Answer::Fault::DroppedConnection) {
            // Promises one byte and then refuses to supply it, so the connection breaks off after
            // the headers.
            response.set_content_provider(1, "application/json", [](auto, auto, auto&) { return false; });
        } else {
            response.set_content(answer.body, "application/json");
        }
    }

    Answer Decide(Request request) {
        const std::scoped_lock lock(mutex);
        requests.push_back(request);
        // Plans are searched in the order they were added and each is used once: two plans for
        // "update" answer the first two updates, and the third is served normally.
        const auto planned = std::ranges::find_if(
            plans, [&](const auto& plan) { return strings::Contains(request.target, plan.first); });
        if (planned == plans.end()) return Serve(request);
        Answer answer = planned->second;
        plans.erase(planned);
        return answer;
    }

    Answer Serve(Request& request) {
        const std::string call = CallOf(request.target);
        if (call == "get-profile") return FindOrCreate(Json::parse(request.body));
        if (call == "login") {
            isLoggedIn = true;
            return {.body = Json{{"accessToken", kAccessToken}, {"refreshToken", kRefreshToken}}.dump()};
        }
        if (!isLoggedIn || request.headers["authorization"] != fmt::format("Bearer {}", kAccessToken)) return {401};

        const std::string userId = request.target.substr(request.target.rfind('/') + 1);
        if (call == "update") {
            Json document = Json::parse(request.body);
            if (document["AdjustId"] == Json("")) document.erase("AdjustId");
            // An update to an unknown id creates its profile; on a known one it replaces the
            // members it names and keeps the rest.
            profiles[userId]["_id"]["$oid"] = userId;
            profiles[userId].update(document);
            return {};
        }
        if (!profiles.contains(userId)) return {404};
        if (request.method == "GET") return {.body = profiles[userId].dump()};
        profiles.erase(userId);
        return {};
    }

    // A profile without an attribution id counts as having an empty one, so an empty id in the
    // document finds it. The document itself must have the member.
    Answer FindOrCreate(const Json& document) {
        for (const auto& [userId, profile] : profiles) {
            if (profile.value("AdjustId", Json("")) == document["AdjustId"]) return {.body = profile.dump()};
        }
        return {201, Json{{"_id", {{"$oid", Add(document)}}}}.dump()};
    }

    // The caller holds the mutex. The count never goes down, so the id of a deleted profile is not
    // given out again.
    std::string Add(Json document) {
        const std::string userId = fmt::format("user{}", ++userCount);
        document["_id"]["$oid"] = userId;
        profiles[userId] = std::move(document);
        return userId;
    }

    std::mutex mutex;
    std::vector<Request> requests;
    std::list<std::pair<std::string, Answer>> plans;
    std::map<std::string, Json> profiles;
    int userCount = 0;
    bool isLoggedIn = false;

    std::latch stopping{1};
    std::string url;
    std::unique_ptr<httplib::Server> server;
    // Declared last so that it is destroyed, and joined, first, while the handlers can still use
    // the members above.
    std::jthread listener;
};

LoopbackGameServer::LoopbackGameServer(bool useTls) : _state(std::make_unique<State>()) {
    _state->server = useTls ? MakeSelfSignedServer() : std::make_unique<httplib::Server>();
    httplib::Server& server = *_state->server;
    const httplib::Server::Handler handle = std::bind_front(&State::Handle, _state.get());
    server.Get(".*", handle).Post(".*", handle).Put(".*", handle).Delete(".*", handle);
    server.set_keep_alive_max_count(1);  // or stopping would wait for idle connections
    // Binding comes before the thread starts, because the system picks the port and the URL needs
    // it.
    _state->url = fmt::format("{}://127.0.0.1:{}", useTls ? "https" : "http", server.bind_to_any_port("127.0.0.1"));
    _state->listener = std::jthread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackGameServer::~LoopbackGameServer() {
    // Wakes handlers that are keeping silent; the listener's join would otherwise wait for them
    // forever.
    _state->stopping.count_down();
    _state->server->stop();
}

std::string LoopbackGameServer::Url() const {
    return _state->url;
}

void LoopbackGameServer::AnswerNext(std::string part, Answer answer) {
    const std::scoped_lock lock(_state->mutex);
    _state->plans.emplace_back(std::move(part), std::move(answer));
}

void LoopbackGameServer::ExpireTokens() {
    const std::scoped_lock lock(_state->mutex);
    _state->isLoggedIn = false;
}

std::string LoopbackGameServer::AddProfile(std::string_view document) {
    const std::scoped_lock lock(_state->mutex);
    return _state->Add(Json::parse(document));
}

Json LoopbackGameServer::Profile(const std::string& userId) const {
    const std::scoped_lock lock(_state->mutex);
    const auto found = _state->profiles.find(userId);
    return found == _state->profiles.end() ? Json() : found->second;
}

std::vector<LoopbackGameServer::Request> LoopbackGameServer::TakeRequests() {
    const std::scoped_lock lock(_state->mutex);
    return std::exchange(_state->requests, {});
}

std::vector<std::string> LoopbackGameServer::TakeCalls() {
    std::vector<std::string> calls;
    for (const Request& request : TakeRequests()) calls.push_back(CallOf(request.target));
    return calls;
}

void FinishRequests() {
    platform::Web& web = platform::Web::Get();
    // A frame can hand over a reply that starts another request, hence the check comes after the
    // frame.
    do {
        web.WaitForRequests(std::chrono::minutes(1));
        RunFrames(1);
    } while (web.HasRequestsInFlight());
}

}  // namespace testing
