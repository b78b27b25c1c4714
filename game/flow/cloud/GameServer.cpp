/*
 * Packs the player model into the cloud profile as one JSON block and unpacks a fetched profile
 * over it. A fetched profile is accepted only while DataManager's CloudLoaded is false; accepting
 * one sets the flag, so later ones are turned away.
 */
#include "game/flow/cloud/GameServer.h"

#include "engine/core/Log.h"
#include "game/data/player/PlayerData.h"
#include "game/data/save/DataManager.h"
#include "telemetry/attribution/IAdjustService.h"

namespace Corvane::Quarrow::Scripts {
namespace {

constexpr const char* kGameDataKey = "gamedata";

}  // namespace

void GameServer::Awake() {
    ProfileSync::Awake();
    *_instance = this;
    ICloudSave::Register(this);
}

void GameServer::FetchUserProfile(Owner owner, std::function<void()> onSuccess) {
    ProfileSync::FetchUserProfile(owner, std::move(onSuccess));
}

WenmarUserData GameServer::GetLocalUserData() const {
    WenmarUserData userData;
    userData.GameDatas[kGameDataKey] = Kivra::GameServer::JsonValue::Of(Ref(&PlayerData::Current()));
    return userData;
}

bool GameServer::HasGameData(const WenmarUserData& userData) const {
    const auto found = userData.GameDatas.find(kGameDataKey);
    return found != userData.GameDatas.end() && !found->second.IsNull();
}

bool GameServer::HandleGetNewUserData(const WenmarUserData& userData) {
    Log::Error("HandleGetNewUserData");
    DataManager& data = DataManager::Instance();
    if (data.CloudLoaded()) return false;
    Log::Error("HandleGetNewUserData Load Data");

    // Throws before the local model is touched.
    if (!HasGameData(userData)) throw json::Error(fmt::format("the profile has no \"{}\"", kGameDataKey));
    const std::string text = userData.GameDatas.at(kGameDataKey).Text();
    PlayerData& player = PlayerData::Current();
    // Comes before the reset, so if the check throws, the local model is still whole.
    player.CheckText(text);

    // Starts from defaults so that old local values do not mix with the cloud copy.
    player.ResetDefault();
    json::Overwrite(text, player);
    player.OnDataLoaded();
    // Set last, so an exception in the steps above leaves the flag false and a later profile can
    // still be taken.
    data.SetCloudLoaded(true);
    return true;
}

int GameServer::GetCurrentLevel() const {
    return PlayerData::Current().currentLevel;
}

std::string GameServer::GetAdjustId() const {
    return Kivra::IAdjustService::Global()->GetAdid();
}

}  // namespace Corvane::Quarrow::Scripts
