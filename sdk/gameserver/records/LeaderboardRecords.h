/*
 * Holds a leaderboard reply: a global and a country list of rows, each row with the player's card.
 * The counts are fields of their own, not computed from the lists, so code that changes a list
 * must not expect them to follow.
 */
#pragma once

#include <string>
#include <vector>

#include "sdk/gameserver/records/PlayerInfo.h"

namespace Kivra::GameServer {

/// One row of a leaderboard.
struct LeaderboardData : ServerRecord {
    std::string userId;
    std::string alias;
    int level = 1;
    int score = 0;
    int rank = 0;
    PlayerInfo playerInfo;

    void Fields(FieldTable& table) { ENGINE_FIELDS(table, userId, alias, level, score, rank, playerInfo); }
};

struct LeaderboardResponse : ServerRecord {
    std::vector<LeaderboardData> globalLeaderboard;
    std::vector<LeaderboardData> countryLeaderboard;
    int globalCount = 0;
    int countryCount = 0;
    std::string retrievedAt;

    void Fields(FieldTable& table) {
        ENGINE_FIELDS(table, globalLeaderboard, countryLeaderboard, globalCount, countryCount, retrievedAt);
    }
};

}  // namespace Kivra::GameServer
