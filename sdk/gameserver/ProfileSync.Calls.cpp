/*
 * Sends the game's single requests to the server, for profiles, won levels, social data,
 * leaderboards and friends. Apart from the delete, a call first checks the ids it needs, then
 * hands `GameClientApi` a reply handler made by `Forward`, which logs a failure before telling the
 * listener. Where the game wants a record instead of text, `Reading` sits between the two and
 * parses the reply. The look-ups by linked account feed the reply to `ParseUserData` instead, so
 * they can change the saved ids and the current profile.
 */
#include "sdk/gameserver/ProfileSync.h"

#include "engine/core/Log.h"
#include "sdk/gameserver/transport/GameClientApi.h"

namespace Kivra::GameServer {

namespace {

// Skips an empty callback, since calling an empty `std::function` throws.
template <class Result>
void Fail(const Listener<Result>& listener) {
    if (listener.onError) listener.onError();
}

/// Logs `refusal` when the value is empty.
bool IsGiven(const auto& value, std::string_view refusal) {
    if (value.empty()) Log::Error("{}", refusal);
    return !value.empty();
}

/// Passes the outcome on, after logging a failure as `failure` with the error and the status.
ReplyHandler Forward(const TextListener& listener, std::string failure) {
    // The listener and the text are copied into the handler, because the reply comes after this
    // call has returned.
    const auto onError = [listener, failure = std::move(failure)](HttpStatus status, const std::string& error) {
        Log::Error("{}: {} {}", failure, error, StatusName(status));
        Fail(listener);
    };
    return {listener.owner, listener.onSuccess, onError};
}

/// Turns the reply's text into a record with `parse`. One that cannot be read is logged as `unreadable`, and fails.
template <class Result, class Parse>
TextListener Reading(const Listener<Result>& listener, Parse parse, std::string_view unreadable) {
    // The copy of `unreadable` is only a view, so callers must pass text that outlives the
    // request, such as a literal.
    const auto onSuccess = [=](const std::string& text) {
        // Declared outside the `try` so that the listener's callback runs outside it too;
        // otherwise a `json::Error` thrown by the callback would be reported as an unreadable
        // reply.
        decltype(parse(text)) record;
        try {
            record = parse(text);
            // A reply of "null" parses without an error into an empty record, which must not reach
            // the dereference below.
            if (!record) throw json::Error("expected an object, found null");
        } catch (const json::Error& error) {
            Log::Error("{}: {}", unreadable, error.what());
            return Fail(listener);
        }
        if (listener.onSuccess) listener.onSuccess(*record);
    };
    return {listener.owner, onSuccess, listener.onError};
}

}  // namespace

void ProfileSync::DeleteUserProfile(const TextListener& listener) {
    _isPushHeld = false;  // it would bring the profile back
    GameClientApi::DeleteUserProfileByUserId(_serverUserId, Forward(listener, "Failed to delete user profile"));
}

TextListener ProfileSync::ProfileReader(const Listener<UserDataBase>& listener, std::string_view unreadable) const {
    // The reply is tied to the caller's owner, which may outlive this component. A dead `Ref`
    // gives null, which `Reading` reports as a failure.
    const auto parse = [self = Ref(this)](std::string_view text) { return self ? self->ParseProfile(text) : nullptr; };
    return Reading(listener, parse, unreadable);
}

void ProfileSync::ReadProfileById(const std::string& userId, const Listener<UserDataBase>& listener) const {
    // Refused without a log entry while the player has no user id, even when `userId` names
    // someone else.
    if (_serverUserId.empty()) return Fail(listener);
    const TextListener reader = ProfileReader(listener, "Failed to deserialize user data");
    GameClientApi::GetUserProfileByUserId(userId.empty() ? _serverUserId : userId,
                                          Forward(reader, "Failed to get user profile by user ID"));
}

void ProfileSync::ReadProfileByAlias(const std::string& alias, const Listener<UserDataBase>& listener) const {
    if (!IsGiven(alias, "Cannot find profile by alias: Alias is empty")) return Fail(listener);
    const TextListener reader = ProfileReader(listener, "Failed to deserialize user data from alias");
    GameClientApi::GetUserProfileByAlias(
        alias, Forward(reader, fmt::format("Failed to get user profile by alias '{}'", alias)));
}

void ProfileSync::CheckFacebookExist() {
    if (_fbId.empty()) return;
    // Passing true offers the profile to the game whatever its level: a server copy at level 3 is
    // offered even when this device is at 10. With no `onError` set, a failure is only logged.
    const TextListener apply{this, [this](const std::string& text) { ParseUserData(text, true); }};
    GameClientApi::GetUserProfileByFacebookId(_fbId, Forward(apply, "Failed to get user profile by Facebook ID"));
}

void ProfileSync::CheckAppleExist() {
    if (_appleId.empty()) return;
    const TextListener apply{this, [this](const std::string& text) { ParseUserData(text, true); }};
    GameClientApi::GetUserProfileByAppleId(_appleId, Forward(apply, "Failed to get user profile by Apple ID"));
}

void ProfileSync::WinLevel(const WinLevelRequest& winLevelData, const TextListener& listener) const {
    // A refusal runs `onError` before this method returns and without looking at the owner, so the
    // caller must be ready for it by then. The user id is only checked; what is sent is
    // `winLevelData` as given.
    if (!IsGiven(_serverUserId, "Cannot win level: User ID is empty")) return Fail(listener);
    GameClientApi::WinLevel(winLevelData, Forward(listener, "Failed to win level"));
}

void ProfileSync::GetSocialData(const TextListener& listener) const {
    if (!IsGiven(_serverUserId, "Cannot get social data: User ID is empty")) return Fail(listener);
    GameClientApi::GetSocialData(_serverUserId, Forward(listener, "Failed to get social data"));
}

void ProfileSync::GetSocialDataByUserIds(const std::vector<std::string>& userIds, const TextListener& listener) {
    if (!IsGiven(userIds, "Cannot get social data by user ids: list is empty")) return Fail(listener);
    GameClientApi::GetSocialDataByUserIds(userIds, Forward(listener, "Failed to get social data by user ids"));
}

void ProfileSync::GetSocialDataByAlias(const std::string& alias, const TextListener& listener) {
    if (!IsGiven(alias, "Cannot get social data by alias: Alias is empty")) return Fail(listener);
    GameClientApi::GetSocialDataByAlias(
        alias, Forward(listener, fmt::format("Failed to get social data by alias '{}'", alias)));
}

void ProfileSync::GetGlobalLeaderboards(const std::string& packageName, const Listener<LeaderboardResponse>& listener) {
    if (!IsGiven(packageName, "Cannot get global leaderboards: Package name is empty")) return Fail(listener);
    // The `optional` gives `Reading` an empty state to test, so that a reply of "null" fails
    // instead of passing as a blank response.
    const TextListener reader =
        Reading(listener, json::FromText<std::optional<LeaderboardResponse>>, "Failed to deserialize leaderboard data");
    GameClientApi::GetGlobalLeaderboards(packageName, "", Forward(reader, "Failed to get global leaderboards"));
}

void ProfileSync::PushFetchedFacebookFriendList(const std::vector<std::string>& facebookIds,
                                                const TextListener& listener) const {
    // From here on a refusal calls neither callback, so a caller must not wait for one before it
    // goes on.
    if (!IsGiven(_serverUserId, "Cannot push user Facebook Friend List: User ID is empty")) return;
    if (!IsGiven(_fbId, "Cannot push user Facebook Friend List: Facebook ID is empty")) return;
    GameClientApi::UpdateFacebookFriendsList(_fbId, facebookIds,
                                             Forward(listener, "Failed to push user Facebook Friend List"));
}

void ProfileSync::GetUserFriends(const TextListener& listener) const {
    if (!IsGiven(_serverUserId, "Cannot get user Friend List: User ID is empty")) return;
    GameClientApi::GetSocialFriends(_serverUserId, Forward(listener, "Failed to get user Friend List"));
}

void ProfileSync::RemoveFriendInServer(const std::string& friendId, const TextListener& listener) const {
    if (!IsGiven(_serverUserId, "Cannot Remove Friend: User ID is empty")) return;
    if (!IsGiven(friendId, "Cannot Remove Friend: Friend ID is empty")) return;
    // The friend's id goes first and the player's second. Both are strings, so the compiler would
    // not notice a swap.
    GameClientApi::RemoveFriend(friendId, _serverUserId, Forward(listener, "Failed to Remove Friend"));
}

void ProfileSync::CancelFriendRequestInServer(const std::string& requestID, const TextListener& listener) const {
    if (!IsGiven(_serverUserId, "Cannot Cancel Friend Request: User ID is empty")) return;
    if (!IsGiven(requestID, "Cannot Cancel Friend Request: Request ID is empty")) return;
    GameClientApi::CancelFriendRequest(requestID, _serverUserId, Forward(listener, "Failed to Cancel Friend Request"));
}

void ProfileSync::AcceptFriendRequestInServer(const std::string& requestID, const TextListener& listener) const {
    if (!IsGiven(_serverUserId, "Cannot Accept Friend Request: User ID is empty")) return;
    if (!IsGiven(requestID, "Cannot Accept Friend Request: Request ID is empty")) return;
    // As in the cancel call, the request's id goes before the player's.
    GameClientApi::AcceptFriendRequest(requestID, _serverUserId, Forward(listener, "Failed to Accept Friend Request"));
}

void ProfileSync::SendFriendRequestInServer(const std::string& friendId, const TextListener& listener) const {
    if (!IsGiven(_serverUserId, "Cannot Send Friend Request: User ID is empty")) return;
    if (!IsGiven(friendId, "Cannot Send Friend Request: Friend ID is empty")) return;
    // Here the player's id goes first, the reverse of `RemoveFriend`.
    GameClientApi::SendFriendRequest(_serverUserId, friendId, Forward(listener, "Failed to Send Friend Request"));
}

}  // namespace Kivra::GameServer
