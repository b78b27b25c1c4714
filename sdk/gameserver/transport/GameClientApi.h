#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sdk/gameserver/records/RequestRecords.h"
#include "sdk/gameserver/records/UserDataBase.h"
#include "sdk/gameserver/transport/Transport.h"

/// The one door to the game server: an operation for each of its endpoints. Requests run side by side, and none
/// throws when it fails.
namespace Kivra::GameServer::GameClientApi {

/// Once, before the first scene loads.
void InitGameClientApi();

/// Raised by every reply with status 401.
using Transport::OnLoginRequired;

/// With `retryLogin`, a 401 is first reported and then leads to one login and one more push, which nobody hears of.
void PushUserData(const std::string& userId, const std::shared_ptr<const UserDataBase>& userData,
                  const ReplyHandler& handler, bool retryLogin);

/// `GetUserProfileByUserId`, which on a 401 logs in and asks once more. The handler hears only the final outcome.
void GetOwnUserProfile(const std::string& userId, const ReplyHandler& handler);

void FindOrCreateUserData(const UserDataBase& userData, const ReplyHandler& handler);
void GetUserProfileByUserId(const std::string& userId, const ReplyHandler& handler);
void GetUserProfileByDeviceId(const std::string& deviceId, const ReplyHandler& handler);
void GetUserProfileByAlias(const std::string& alias, const ReplyHandler& handler);
void DeleteUserProfileByUserId(const std::string& userId, const ReplyHandler& handler);
void DeleteUserProfileByDeviceId(const std::string& deviceId, const ReplyHandler& handler);
void ReplaceUserProfileByDeviceId(const std::string& userId, const UserDataBase& userData, const ReplyHandler& handler);
void WinLevel(const WinLevelRequest& levelData, const ReplyHandler& handler);

void GetUserProfileByFacebookId(const std::string& fbId, const ReplyHandler& handler);
void LinkFacebookWithUserId(const std::string& fbId, const std::string& userId, const ReplyHandler& handler);
void CreateProfileByFacebookId(const std::string& fbId, const UserDataBase& userData, const ReplyHandler& handler);
void GetUserProfileByAppleId(const std::string& appleId, const ReplyHandler& handler);
void LinkAppleWithUserId(const std::string& appleId, const std::string& userId, const ReplyHandler& handler);
void CreateProfileByAppleId(const std::string& appleId, const UserDataBase& userData, const ReplyHandler& handler);

void UpdateFacebookFriendsList(const std::string& fbId, const std::vector<std::string>& friendsList,
                               const ReplyHandler& handler);
void GetFacebookFriendsList(const std::string& fbId, const ReplyHandler& handler);
void GetSocialFriends(const std::string& userId, const ReplyHandler& handler);
void GetUserFriendsData(const std::string& userId, const ReplyHandler& handler);
void RemoveFriend(const std::string& friendId, const std::string& userId, const ReplyHandler& handler);
void CancelFriendRequest(const std::string& requestId, const std::string& userId, const ReplyHandler& handler);
void AcceptFriendRequest(const std::string& requestId, const std::string& userId, const ReplyHandler& handler);
void SendFriendRequest(const std::string& fromUserId, const std::string& toUserId, const ReplyHandler& handler);

void GetSocialData(const std::string& userId, const ReplyHandler& handler);
void GetSocialDataByUserIds(const std::vector<std::string>& userIds, const ReplyHandler& handler);
void GetSocialDataByAlias(const std::string& alias, const ReplyHandler& handler);

/// An empty country asks for no country's board.
void GetGlobalLeaderboards(const std::string& packageName, const std::string& country, const ReplyHandler& handler);

}  // namespace Kivra::GameServer::GameClientApi
