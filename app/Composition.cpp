/*
 * Prepares the SDK and the game server's client, then registers both scenes by name and loads the
 * loading scene.
 */
#include "app/Composition.h"

#include "app/scenes/GameScene.h"
#include "app/scenes/LoadingScene.h"
#include "app/scenes/SdkObjects.h"
#include "engine/scene/Scenes.h"
#include "game/data/save/DataManager.h"
#include "game/flow/SceneNames.h"
#include "sdk/gameserver/GameServerSetting.h"
#include "sdk/gameserver/transport/GameClientApi.h"

namespace app {
namespace {

void SetUpGameServer(const std::string& address) {
    // Without an address the URL and the save type keep their values, but the client is
    // initialised all the same, after any change to them.
    if (!address.empty()) {
        Kivra::GameServer::GameServerSetting::Instance()->serverUrl = address;
        DataManager::Instance().saveType = SaveType::Cloud;
    }
    Kivra::GameServer::GameClientApi::InitGameClientApi();
}

}  // namespace

void ComposeGame(const Options& options) {
    PrepareSdk();
    SetUpGameServer(options.server);
    Scenes::Register(kLoadingScene, BuildLoadingScene);
    Scenes::Register(kGameScene, BuildGameScene);
    Scenes::Load(kLoadingScene);
}

}  // namespace app
