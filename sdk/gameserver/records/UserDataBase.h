#pragma once

#include <map>
#include <string>
#include <vector>

#include "sdk/gameserver/records/PlayerInfo.h"

namespace Kivra::GameServer {

/// The profile document: the player's cloud copy. A game derives its own record from it.
class UserDataBase : public ServerRecord {
public:
    using CustomData = std::map<std::string, std::string>;
    using DataBlocks = std::map<std::string, JsonValue>;

    UserDataBase() = default;
    UserDataBase(const UserDataBase&) = default;
    UserDataBase& operator=(const UserDataBase&) = default;
    virtual ~UserDataBase() = default;

    std::string DeviceId;
    /// The attribution id, by which the server finds the profile again after a reinstall.
    std::string AdjustId;
    /// Of two copies, the one with the higher level wins.
    int Level = 1;
    GameServer::PlayerInfo PlayerInfo;
    CustomData AdditionalData;
    DataBlocks GameDatas;

    /// Just before the record is pushed, and just after it has been read from a fetched profile.
    virtual void OnBeforeSerialization() {}
    virtual void OnAfterDeserialization() {}

    /// Throws `std::invalid_argument` for an empty key, which the other operations treat as missing.
    void AddCustomData(const std::string& key, std::string value);
    bool HasCustomData(const std::string& key) const { return !key.empty() && AdditionalData.contains(key); }
    std::string GetCustomData(const std::string& key, const std::string& defaultValue = {}) const;
    std::vector<std::string> GetCustomDataKeys() const;
    CustomData& GetAdditionalData() { return AdditionalData; }
    bool RemoveCustomData(const std::string& key) { return !key.empty() && AdditionalData.erase(key) > 0; }
    void ClearCustomData() { AdditionalData.clear(); }

    void SetGameDatas(DataBlocks gameDatas) { GameDatas = std::move(gameDatas); }
    void SeSocialData(JsonValue data) { PlayerInfo.SocialData = std::move(data); }

    virtual void Fields(FieldTable& table);
};

/// For a game without data of its own.
class SimpleUserData final : public UserDataBase {};

}  // namespace Kivra::GameServer
