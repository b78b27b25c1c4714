/*
 * Sends requests to the game server and keeps the session's access and refresh tokens in memory
 * and in SecurePrefs. SendRequest starts Exchange, which builds the web request, waits for the
 * reply, takes in what it says about the session and then hands the outcome to the caller's
 * handler. LoadTokens has to run before a request with Auth::Tokens can carry tokens saved
 * earlier.
 */
#include "sdk/gameserver/transport/Transport.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/tasks/Waits.h"
#include "sdk/core/host/KivraGo.h"
#include "sdk/gameserver/GameServerSetting.h"
#include "sdk/gameserver/transport/SecurePrefs.h"

namespace Kivra::GameServer::Transport {

using platform::WebReply;
using platform::WebRequest;

namespace {

struct Session {
    std::string accessToken;
    std::string refreshToken;
    Event<> onLoginRequired;
};

PerRun<Session> session;

void SaveTokens() {
    SecurePrefs::SetString(PREFS_ACCESS_TOKEN, session->accessToken);
    SecurePrefs::SetString(PREFS_REFRESH_TOKEN, session->refreshToken);
    SecurePrefs::Save();
}

WebRequest BuildRequest(const Request& request) {
    const GameServerSetting& setting = *GameServerSetting::Instance();
    // Cuts trailing slashes: in "host//" the last other character is at 3, so 4 characters stay.
    // For an empty or all-slash text npos + 1 wraps to 0, which leaves an empty base.
    const std::string baseAddress = setting.serverUrl.substr(0, setting.serverUrl.find_last_not_of('/') + 1);
    WebRequest web{.method = request.method,
                   .url = baseAddress + request.endpoint.Path(),
                   .body = request.jsonBody,
                   .timeout = std::chrono::seconds(setting.requestTimeoutSeconds)};
    if (request.method != "GET") web.headers.push_back({"Content-Type", "application/json"});
    web.headers.push_back({"api-version", setting.apiVersion});
    // The tokens are copied in here, so a later update does not reach a request already built.
    if (request.auth == Auth::Tokens) {
        web.headers.push_back({"Authorization", "Bearer " + session->accessToken});
        web.headers.push_back({"X-Refresh-Token", session->refreshToken});
    }
    return web;
}

void HandleSessionNews(const WebReply& reply) {
    if (auto accessToken = reply.Header("X-New-Access-Token")) {
        // A new refresh token counts only beside a new access token. When it is absent, the old
        // one is kept.
        UpdateTokens(std::move(accessToken), reply.Header("X-New-Refresh-Token"));
    }
    if (HttpStatus{reply.status} == HttpStatus::Unauthorized) {
        session->onLoginRequired.Raise();
        Log::Error("[API] Access token expired!");
    }
}

void Dispatch(const std::string& url, const WebReply& reply, const ReplyHandler& handler) {
    const HttpStatus status{reply.status};
    // A dead owner silences the callbacks, but the log lines are still written.
    const bool isHeard = handler.owner.IsAlive();
    if (handler.onResult) {
        if (isHeard) handler.onResult(status, reply.body);
    } else if (reply.Succeeded() && status < HttpStatus::MultipleChoices) {
        Log::Info("[API] SUCCESS {}", url);
        if (isHeard && handler.onSuccess) handler.onSuccess(reply.body);
    } else {
        // Redirects are not followed, so the server has not done what was asked.
        const std::string error = reply.Succeeded() ? "The server answered with a redirect" : reply.error;
        Log::Error("[API] ERROR {} => {}", url, error);
        if (isHeard && handler.onError) handler.onError(status, error);
    }
}

// Both parameters are taken by value, because the coroutine goes on after the call that started it
// has returned.
Task Exchange(Request request, ReplyHandler handler) {
    const WebRequest web = BuildRequest(request);
    WebReply reply;
    if (request.endpoint.IsSendable()) {
        Future<WebReply> answer = platform::Web::Get().Send(web);
        reply = co_await answer;
    } else {
        reply.error = R"(A path segment is empty, "." or "..")";
        // Waiting a frame keeps the handler from running inside the caller's own SendRequest, as
        // it would otherwise for a path that is refused here.
        co_await NextFrame();
    }
    // Comes before Dispatch, so that a request sent from a callback already carries the new
    // tokens.
    HandleSessionNews(reply);
    Dispatch(web.url, reply, handler);
}

}  // namespace

void SendRequest(Request request, ReplyHandler handler) {
    KivraGo::SStartCoroutine(Exchange(std::move(request), std::move(handler)));
}

void LoadTokens() {
    session->accessToken = SecurePrefs::GetString(PREFS_ACCESS_TOKEN, "");
    session->refreshToken = SecurePrefs::GetString(PREFS_REFRESH_TOKEN, "");
}

void UpdateTokens(std::optional<std::string> accessToken, std::optional<std::string> refreshToken) {
    if (accessToken) session->accessToken = std::move(*accessToken);
    if (refreshToken) session->refreshToken = std::move(*refreshToken);
    Log::Info("[API] Updated tokens successfully!");
    SaveTokens();
}

Event<>& OnLoginRequired() {
    return session->onLoginRequired;
}

}  // namespace Kivra::GameServer::Transport
