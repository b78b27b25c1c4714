/*
 * Describes a player's public card and the event entries attached to it. The card carries typed
 * event data in one member and free-form JSON in another, and both pass through its field table
 * with the plain members.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sdk/gameserver/records/JsonValue.h"
#include "sdk/gameserver/records/ServerRecord.h"

namespace Kivra::GameServer {

struct EventSocalData : ServerRecord {
    int EventID = -1;
    // In these three lists an empty optional is distinct from a list with no elements, so test for
    // presence before reading.
    std::optional<std::vector<int>> IntValues;
    std::optional<std::vector<float>> FloatValues;
    std::optional<std::vector<std::string>> StringValues;
    /// ISO 8601.
    std::string EventTime = "1970-01-01T00:00:00";

    void Fields(FieldTable& table) { ENGINE_FIELDS(table, EventID, IntValues, FloatValues, StringValues, EventTime); }
};

/// The card by which other players see this one.
struct PlayerInfo : ServerRecord {
    std::string Name;
    std::string Country;
    int Avatar = 0;
    int Frame = 0;
    int Badge = 0;
    // Starts as null and is replaced as a whole, since its type offers no access to single
    // members.
    JsonValue SocialData;
    std::string FacebookName;
    std::string FacebookEmail;
    std::string FacebookAvatarUrl;
    std::string FacebookId;
    std::optional<std::vector<EventSocalData>> SocialEvents;

    void Fields(FieldTable& table) {
        ENGINE_FIELDS(table, Name, Country, Avatar, Frame, Badge, SocialData, FacebookName, FacebookEmail,
                      FacebookAvatarUrl, FacebookId, SocialEvents);
    }
};

}  // namespace Kivra::GameServer
