#include "app/Composition.h"

#include "app/scenes/GameScene.h"
#include "app/scenes/LoadingScene.h"
#include "app/scenes/SdkObjects.h"
#include "engine/scene/Scenes.h"
#include "game/flow/SceneNames.h"

namespace app {

void ComposeGame(const Options& /*options*/) {
    PrepareSdk();
    Scenes::Register(kLoadingScene, BuildLoadingScene);
    Scenes::Register(kGameScene, BuildGameScene);
    Scenes::Load(kLoadingScene);
}

}  // namespace app
