/*
 * Holds the bodies of requests to the game server, each listing its members in a field table for
 * conversion to JSON. They do not derive from `ServerRecord`, so they lack its flag for reading
 * keys in any case.
 */
#pragma once

#include <string>
#include <vector>

#include "sdk/gameserver/records/PlayerInfo.h"

namespace Kivra::GameServer {

struct WinLevelRequest {
    std::string UserId;
    int score = 1;

    void Fields(FieldTable& table) {
        // The key is given by hand because its case differs from that of the member.
        table.Add("userId", UserId);
        ENGINE_FIELDS(table, score);
    }
};

struct WinLevelData {
    std::string DeviceId;
    std::string UserId;
    // The type is qualified because the member of the same name hides it within this struct.
    GameServer::PlayerInfo PlayerInfo;
    int Score = 0;

    void Fields(FieldTable& table) { ENGINE_FIELDS(table, DeviceId, UserId, PlayerInfo, Score); }
};

struct SharedSendFriendRequestData {
    std::string fromUserId;
    std::string toUserId;

    void Fields(FieldTable& table) { ENGINE_FIELDS(table, fromUserId, toUserId); }
};

struct SharedAcceptFriendRequestData {
    std::string requestId;
    std::string userId;

    void Fields(FieldTable& table) { ENGINE_FIELDS(table, requestId, userId); }
};

struct SharedFacebookFriendsUpdateData {
    std::string fbId;
    std::vector<std::string> friendsList;

    void Fields(FieldTable& table) { ENGINE_FIELDS(table, fbId, friendsList); }
};

struct SharedLinkFacebookData {
    // The client fills this by position, user id first. Both members are strings, so swapping them
    // would still compile and send the ids crossed.
    std::string UserId;
    std::string FbId;

    void Fields(FieldTable& table) { ENGINE_FIELDS(table, UserId, FbId); }
};

struct SharedLinkAppleData {
    std::string UserId;
    std::string AppleId;

    void Fields(FieldTable& table) { ENGINE_FIELDS(table, UserId, AppleId); }
};

}  // namespace Kivra::GameServer
