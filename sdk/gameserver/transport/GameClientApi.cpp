/*
 * Turns each game server operation into one HTTP request: it fills an escaped path with the
 * package name and ids, picks the authentication mode, converts any body to JSON, and hands the
 * lot to `SendRequest` with the caller's handler. Most operations do nothing more. Pushing user
 * data and fetching the own profile also wrap the error callback, so that a 401 leads to a login
 * and one further attempt. A successful login stores its tokens in the transport, which the retry
 * then relies on. `InitGameClientApi` loads the saved tokens and belongs before operations that
 * need them.
 */
#include "sdk/gameserver/transport/GameClientApi.h"

#include "engine/core/Log.h"
#include "sdk/gameserver/GameServerSetting.h"

namespace Kivra::GameServer::GameClientApi {

using Transport::SendRequest;

namespace {

using LinkFacebookData = SharedLinkFacebookData;
using LinkAppleData = SharedLinkAppleData;
using FacebookFriendsUpdateData = SharedFacebookFriendsUpdateData;
using SendFriendRequestData = SharedSendFriendRequestData;
using AcceptFriendRequestData = SharedAcceptFriendRequestData;

struct LoginBody {
    std::string userId;

    void Fields(FieldTable& table) { ENGINE_FIELDS(table, userId); }
};

struct LoginReply {
    // Both tokens are optional, so a reply may bring one without the other, and an absent token
    // stays distinct from an empty one.
    std::optional<std::string> accessToken;
    std::optional<std::string> refreshToken;

    void Fields(FieldTable& table) { ENGINE_FIELDS(table, accessToken, refreshToken); }
};

// Looks the name up in the settings on each call, so a request takes the name as it is when the
// request is built. The reference points into the settings instance.
const std::string& Package() {
    return GameServerSetting::Instance()->packageName;
}

/// A token that no header can carry would fail every later request, without the 401 that leads to a new one.
bool FitsHeader(const std::optional<std::string>& token) {
    // An absent token passes, as there is nothing to put in a header. A carriage return or line
    // feed would end the header line early: "ab\ncd" is refused, "abcd" is accepted.
    return !token || std::ranges::none_of(*token, [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
}

// Returns whether the login can be used, and stores the tokens only in that case. Both tokens are
// checked before either is stored, so a bad refresh token also keeps a good access token out.
bool TakeLoginReply(const std::string& text) {
    std::optional<LoginReply> reply;
    try {
        json::Overwrite(text, reply);
    } catch (const json::Error&) {
        // Parsing may have filled part of the reply before it threw. Emptying it lets the one
        // check below cover unreadable text as well.
        reply.reset();
    }
    if (!reply || !FitsHeader(reply->accessToken) || !FitsHeader(reply->refreshToken)) {
        Log::Error("[API] Login failed!");
        return false;
    }
    Transport::UpdateTokens(reply->accessToken, reply->refreshToken);
    return true;
}

// Reports the outcome as a plain flag: false for an HTTP error as well as for a reply that cannot
// be used. It goes out with `Auth::None`, since it is what obtains the tokens. The callbacks hold
// their own copy of `onDone`, because the reply comes after this function's arguments may be gone.
void LoginRequest(const std::string& userId, const std::function<void(bool isLoggedIn)>& onDone) {
    SendRequest({"POST", Endpoint("/auth/{}/login", Package()), Auth::None, json::ToText(LoginBody{userId})},
                {.onSuccess = [onDone](const std::string& text) { onDone(TakeLoginReply(text)); },
                 .onError = [onDone](HttpStatus, const std::string&) { onDone(false); }});
}

// Used by the wrapped callbacks, which call the caller's handler themselves. The owner is tested
// at the moment of reporting because it may have gone away while a login was under way. A handler
// without an error callback is skipped.
void ReportError(const ReplyHandler& handler, HttpStatus status, const std::string& error) {
    if (handler.owner.IsAlive() && handler.onError) handler.onError(status, error);
}

}  // namespace

void InitGameClientApi() {
    // A missing name is only logged. Start-up goes on, and paths built later would have an empty
    // package segment, which makes their `Endpoint` report itself as not sendable.
    if (Package().empty()) Log::Error("Package name is not set. Please set it in the inspector.");
    Transport::LoadTokens();
}

void PushUserData(const std::string& userId, const std::shared_ptr<const UserDataBase>& userData,
                  const ReplyHandler& handler, bool retryLogin) {
    // The second push gets an empty handler and `retryLogin` set to false, so another 401 ends
    // there instead of starting a loop of logins. The captured `shared_ptr` keeps the record alive
    // until then.
    const auto pushAgain = [userId, userData](bool isLoggedIn) {
        if (isLoggedIn) PushUserData(userId, userData, {}, false);
    };
    ReplyHandler withLogin = handler;
    // Captures by value, as the callback runs after this function has returned. The wrapper starts
    // as a copy of the handler, so the owner and success callback stay as the caller set them.
    withLogin.onError = [=](HttpStatus status, const std::string& error) {
        ReportError(handler, status, error);
        if (status == HttpStatus::Unauthorized && retryLogin) LoginRequest(userId, pushAgain);
    };
    // The record becomes text right here, so later changes to it do not touch this request. A
    // retry converts it anew and sends the state it has by then.
    SendRequest({"POST", Endpoint("/data/{}/update/{}", Package(), userId), Auth::Tokens, json::ToText(*userData)},
                withLogin);
}

void GetOwnUserProfile(const std::string& userId, const ReplyHandler& handler) {
    ReplyHandler withLogin = handler;
    withLogin.onError = [=](HttpStatus status, const std::string& error) {
        // Other errors go straight to the caller, since a new login would not cure them. The 401
        // is held back until the login has ended.
        if (status != HttpStatus::Unauthorized) return ReportError(handler, status, error);
        LoginRequest(userId, [=](bool isLoggedIn) {
            // The second attempt takes the caller's own handler, not `withLogin`, so a second 401
            // is reported and not retried. If the login fails, the caller gets the status and text
            // of the first request, not those of the login.
            isLoggedIn ? GetUserProfileByUserId(userId, handler) : ReportError(handler, status, error);
        });
    };
    GetUserProfileByUserId(userId, withLogin);
}

void FindOrCreateUserData(const UserDataBase& userData, const ReplyHandler& handler) {
    // Only the package is in the path; what identifies the player travels in the record, such as
    // `DeviceId`.
    SendRequest({"POST", Endpoint("/data/{}/get-profile/", Package()), Auth::None, json::ToText(userData)}, handler);
}

void GetUserProfileByUserId(const std::string& userId, const ReplyHandler& handler) {
    SendRequest({"GET", Endpoint("/data/{}/user-profile/{}", Package(), userId), Auth::Tokens}, handler);
}

void GetUserProfileByDeviceId(const std::string& deviceId, const ReplyHandler& handler) {
    SendRequest({"GET", Endpoint("/data/{}/user-profile/deviceId/{}", Package(), deviceId), Auth::None}, handler);
}

void GetUserProfileByAlias(const std::string& alias, const ReplyHandler& handler) {
    SendRequest({"GET", Endpoint("/data/{}/user-profile/alias/{}", Package(), alias), Auth::None}, handler);
}

void DeleteUserProfileByUserId(const std::string& userId, const ReplyHandler& handler) {
    SendRequest({"DELETE", Endpoint("/data/{}/user-profile/by-user-id/{}", Package(), userId), Auth::Tokens}, handler);
}

void DeleteUserProfileByDeviceId(const std::string& deviceId, const ReplyHandler& handler) {
    // Uses POST, where deletion by user id uses DELETE. Keep each verb with its route.
    SendRequest({"POST", Endpoint("/data/{}/user-profile/by-device-id/{}", Package(), deviceId), Auth::Tokens},
                handler);
}

void ReplaceUserProfileByDeviceId(const std::string& userId, const UserDataBase& userData,
                                  const ReplyHandler& handler) {
    // The last path segment is the user id; the device id is sent only as part of the record.
    SendRequest({"POST", Endpoint("/data/{}/replace/{}", Package(), userId), Auth::Tokens, json::ToText(userData)},
                handler);
}

void WinLevel(const WinLevelRequest& levelData, const ReplyHandler& handler) {
    SendRequest({"POST", Endpoint("/data/{}/win-level", Package()), Auth::Tokens, json::ToText(levelData)}, handler);
}

void GetUserProfileByFacebookId(const std::string& fbId, const ReplyHandler& handler) {
    SendRequest({"GET", Endpoint("/facebook/{}/user-profile/by-fbid/{}", Package(), fbId), Auth::None}, handler);
}

void LinkFacebookWithUserId(const std::string& fbId, const std::string& userId, const ReplyHandler& handler) {
    // The body takes the user id first, the reverse of this function's parameters. Both are
    // strings, so the compiler would not notice a swap.
    const std::string body = json::ToText(LinkFacebookData{userId, fbId});
    SendRequest({"POST", Endpoint("/facebook/{}/user-profile/link/", Package()), Auth::Tokens, body}, handler);
}

void CreateProfileByFacebookId(const std::string& fbId, const UserDataBase& userData, const ReplyHandler& handler) {
    SendRequest(
        {"POST", Endpoint("/facebook/{}/create-by-fbid/{}", Package(), fbId), Auth::None, json::ToText(userData)},
        handler);
}

void GetUserProfileByAppleId(const std::string& appleId, const ReplyHandler& handler) {
    SendRequest({"GET", Endpoint("/apple/{}/user-profile/by-apple-id/{}", Package(), appleId), Auth::None}, handler);
}

void LinkAppleWithUserId(const std::string& appleId, const std::string& userId, const ReplyHandler& handler) {
    // Here too the user id comes first in the body, though second in the parameters.
    const std::string body = json::ToText(LinkAppleData{userId, appleId});
    SendRequest({"POST", Endpoint("/apple/{}/user-profile/link/", Package()), Auth::Tokens, body}, handler);
}

void CreateProfileByAppleId(const std::string& appleId, const UserDataBase& userData, const ReplyHandler& handler) {
    SendRequest(
        {"POST", Endpoint("/apple/{}/create-by-apple-id/{}", Package(), appleId), Auth::None, json::ToText(userData)},
        handler);
}

void UpdateFacebookFriendsList(const std::string& fbId, const std::vector<std::string>& friendsList,
                               const ReplyHandler& handler) {
    // The Facebook id goes in the body, not in the path as in `GetFacebookFriendsList`.
    const std::string body = json::ToText(FacebookFriendsUpdateData{fbId, friendsList});
    SendRequest({"PUT", Endpoint("/facebook/{}/user-profile/friends-list", Package()), Auth::Tokens, body}, handler);
}

void GetFacebookFriendsList(const std::string& fbId, const ReplyHandler& handler) {
    SendRequest({"GET", Endpoint("/facebook/{}/friends-list/{}", Package(), fbId), Auth::None}, handler);
}

void GetSocialFriends(const std::string& userId, const ReplyHandler& handler) {
    SendRequest({"GET", Endpoint("/social/{}/friends/{}", Package(), userId), Auth::Tokens}, handler);
}

void GetUserFriendsData(const std::string& userId, const ReplyHandler& handler) {
    SendRequest({"GET", Endpoint("/social/{}/friends-data/{}", Package(), userId), Auth::Tokens}, handler);
}

void RemoveFriend(const std::string& friendId, const std::string& userId, const ReplyHandler& handler) {
    SendRequest(
        {"DELETE", Endpoint("/social/{}/friend/{}", Package(), friendId).WithQuery("userId", userId), Auth::Tokens},
        handler);
}

void CancelFriendRequest(const std::string& requestId, const std::string& userId, const ReplyHandler& handler) {
    // The request id names what is deleted, and the query tells on whose behalf. Accepting a
    // request sends the same two ids in the body instead.
    SendRequest({"DELETE", Endpoint("/social/{}/friend-request/{}", Package(), requestId).WithQuery("userId", userId),
                 Auth::Tokens},
                handler);
}

void AcceptFriendRequest(const std::string& requestId, const std::string& userId, const ReplyHandler& handler) {
    const std::string body = json::ToText(AcceptFriendRequestData{requestId, userId});
    SendRequest({"POST", Endpoint("/social/{}/friend-request/accept", Package()), Auth::Tokens, body}, handler);
}

void SendFriendRequest(const std::string& fromUserId, const std::string& toUserId, const ReplyHandler& handler) {
    const std::string body = json::ToText(SendFriendRequestData{fromUserId, toUserId});
    SendRequest({"POST", Endpoint("/social/{}/friend-request/send", Package()), Auth::Tokens, body}, handler);
}

void GetSocialData(const std::string& userId, const ReplyHandler& handler) {
    SendRequest({"GET", Endpoint("/social/{}/social-data/{}", Package(), userId), Auth::Tokens}, handler);
}

void GetSocialDataByUserIds(const std::vector<std::string>& userIds, const ReplyHandler& handler) {
    SendRequest(
        {"POST", Endpoint("/social/{}/social-data/by-user-ids", Package()), Auth::Tokens, json::ToText(userIds)},
        handler);
}

void GetSocialDataByAlias(const std::string& alias, const ReplyHandler& handler) {
    SendRequest({"GET", Endpoint("/social/{}/social-data/alias/{}", Package(), alias), Auth::None}, handler);
}

void GetGlobalLeaderboards(const std::string& packageName, const std::string& country, const ReplyHandler& handler) {
    // The package comes from the caller, not from the settings as in the other operations.
    const Endpoint boards("/leaderboard/{}/global-leaderboards", packageName);
    // `WithQuery` returns an extended copy, so `boards` itself stays free of a query. No
    // authentication mode is named, so the request's default applies.
    SendRequest({"GET", country.empty() ? boards : boards.WithQuery("country", country)}, handler);
}

}  // namespace Kivra::GameServer::GameClientApi
