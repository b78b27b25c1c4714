/*
 * Implements the string-to-string custom data of a profile and lists the profile's members for
 * JSON. A derived record that overrides the field list must call this one to keep the base
 * members.
 */
#include "sdk/gameserver/records/UserDataBase.h"

#include <ranges>
#include <stdexcept>

namespace Kivra::GameServer {

void UserDataBase::AddCustomData(const std::string& key, std::string value) {
    if (key.empty()) throw std::invalid_argument("Custom data key cannot be null or empty");
    // An existing key has its value replaced.
    AdditionalData[key] = std::move(value);
}

std::string UserDataBase::GetCustomData(const std::string& key, const std::string& defaultValue) const {
    // The check comes first because `at` throws for a missing key.
    return HasCustomData(key) ? AdditionalData.at(key) : defaultValue;
}

std::vector<std::string> UserDataBase::GetCustomDataKeys() const {
    const auto keys = std::views::keys(AdditionalData);
    // Copies the keys, in the map's sorted order, so the result outlives later changes to the map.
    return {keys.begin(), keys.end()};
}

void UserDataBase::Fields(FieldTable& table) {
    ENGINE_FIELDS(table, DeviceId, AdjustId, Level, PlayerInfo, AdditionalData, GameDatas);
}

}  // namespace Kivra::GameServer
