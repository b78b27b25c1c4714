/*
 * Holds replies about friends and other users. A user entry joins identity, level, card and
 * relationship, and the friends list groups such entries by where they stand with the player.
 * Friend operations answer with a success flag and a message, and the reply to a friend request
 * also carries the request itself. Ids and dates stay plain strings, with no parsing here.
 */
#pragma once

#include <string>
#include <vector>

#include "sdk/gameserver/records/PlayerInfo.h"
#include "sdk/gameserver/records/UserIdentityData.h"

namespace Kivra::GameServer {

enum class SocialRelationship {
    Stranger,
    Friend,
    FriendRequestSent,
    FriendRequestReceived,
    Blocked,
    FacebookFriend,
    TeamMember,
};

enum class FriendRequestStatus { Pending, Accepted, Rejected, Cancelled };

/// Another user, as seen from the player.
struct SocialUserData : ServerRecord {
    UserIdentityData userIdentity;
    int level = 1;
    PlayerInfo playerInfo;
    // Starts as `Stranger`, and `requestStatus` starts as `Pending`, so a pending status alone
    // does not prove that a request exists. Look at the relationship or the request id too.
    SocialRelationship type = SocialRelationship::Stranger;
    std::string requestId;
    FriendRequestStatus requestStatus = FriendRequestStatus::Pending;

    void Fields(FieldTable& table) {
        // These three keys are written with a capital, unlike the members, so they are named by
        // hand. Letting the macro take them would change the JSON that is written.
        table.Add("UserIdentity", userIdentity);
        table.Add("Level", level);
        table.Add("PlayerInfo", playerInfo);
        ENGINE_FIELDS(table, type, requestId, requestStatus);
    }
};

struct SocialUserRequestData : SocialUserData {
    std::string requestDate;

    void Fields(FieldTable& table) {
        // `Fields` is not virtual here and this one hides the inherited one, so without this call
        // the user's own members would be left out of the table.
        SocialUserData::Fields(table);
        ENGINE_FIELDS(table, requestDate);
    }
};

struct SocialFriendsList : ServerRecord {
    std::string userId;
    std::string fbId;
    int friendsCount = 0;
    std::vector<SocialUserData> facebookFriends;
    std::vector<SocialUserData> gameFriends;
    std::vector<SocialUserData> friendRequestsReceived;
    std::vector<SocialUserData> friendRequestsSent;
    // Independent of `friendsCount` and of the list sizes; nothing here keeps them in step.
    int totalFriendsCount = 0;

    void Fields(FieldTable& table) {
        ENGINE_FIELDS(table, userId, fbId, friendsCount, facebookFriends, gameFriends, friendRequestsReceived,
                      friendRequestsSent, totalFriendsCount);
    }
};

struct FriendRequest : ServerRecord {
    std::string requestId;
    std::string fromUserId;
    std::string toUserId;
    std::string sentAt;
    FriendRequestStatus status = FriendRequestStatus::Pending;

    void Fields(FieldTable& table) { ENGINE_FIELDS(table, requestId, fromUserId, toUserId, sentAt, status); }
};

struct FriendRequestResponse : ServerRecord {
    bool success = false;
    std::string message;
    std::string requestId;
    FriendRequest request;
    int StatusCode = 0;

    void Fields(FieldTable& table) {
        ENGINE_FIELDS(table, success, message, requestId, request);
        // Named by hand because the key begins in lower case and the member does not.
        table.Add("statusCode", StatusCode);
    }
};

struct FriendOperationResponse : ServerRecord {
    bool success = false;
    std::string message;
    std::string userId;
    std::string friendId;
    int StatusCode = 0;

    void Fields(FieldTable& table) {
        ENGINE_FIELDS(table, success, message, userId, friendId);
        table.Add("statusCode", StatusCode);
    }
};

}  // namespace Kivra::GameServer
