#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "sdk/core/Prelude.h"
#include "sdk/gameserver/transport/Endpoint.h"
#include "sdk/gameserver/transport/HttpStatus.h"

namespace Kivra::GameServer {

/// Where the outcome of a request goes, on a later frame and only while `owner` lives. Each callback may be empty.
struct ReplyHandler {
    Owner owner = Owner::None();
    std::function<void(const std::string& text)> onSuccess;
    std::function<void(HttpStatus, const std::string& error)> onError;
    /// When set, the only callback: it gets the reply's text whatever the outcome.
    std::function<void(HttpStatus, const std::string& text)> onResult;
};

enum class Auth { None, Tokens };

struct Request {
    std::string method;
    Endpoint endpoint;
    Auth auth = Auth::None;
    std::string jsonBody;
};

/// Sends the requests of `GameClientApi`, and keeps the access and refresh tokens, which no log line may carry.
namespace Transport {

inline constexpr std::string_view PREFS_ACCESS_TOKEN = "Kivra_GameServer_AccessToken";
inline constexpr std::string_view PREFS_REFRESH_TOKEN = "Kivra_GameServer_RefreshToken";

/// The request leaves at once, so one made while quitting still goes out.
void SendRequest(Request request, ReplyHandler handler);

void LoadTokens();

/// Takes and stores the tokens that are given.
void UpdateTokens(std::optional<std::string> accessToken, std::optional<std::string> refreshToken);

Event<>& OnLoginRequired();

}  // namespace Transport
}  // namespace Kivra::GameServer
