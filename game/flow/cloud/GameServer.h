#pragma once

#include "engine/core/PerRun.h"
#include "game/data/save/ICloudSave.h"
#include "sdk/gameserver/GameServerBase.h"

namespace Corvane::Quarrow::Scripts {

/// The game's profile document. Its one data block, "gamedata", is the player model.
class WenmarUserData final : public Kivra::GameServer::UserDataBase {};

/// Keeps the player model in the cloud profile. A higher cloud copy replaces the local one only until the run's data
/// has become final.
class GameServer final : public Kivra::GameServer::GameServerBase<WenmarUserData>, public ICloudSave {
public:
    /// The one that woke up last.
    static Ref<GameServer> Instance() { return *_instance; }

    void FetchUserProfile(Owner owner, std::function<void()> onSuccess) override;
    void PushUserProfile() override { ProfileSync::PushUserProfile(); }

private:
    void Awake() override;

    WenmarUserData GetLocalUserData() const override;
    bool HasGameData(const WenmarUserData& userData) const override;
    bool HandleGetNewUserData(const WenmarUserData& userData) override;
    int GetCurrentLevel() const override;
    Kivra::GameServer::PlayerInfo GetPlayerInfo() const override { return {}; }
    std::string GetAdjustId() const override;
    void ResetLocalData() override {}

    static inline PerRun<Ref<GameServer>> _instance;
};

}  // namespace Corvane::Quarrow::Scripts
