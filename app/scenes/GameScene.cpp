#include "app/scenes/GameScene.h"

namespace app {

void BuildGameScene() {}

}  // namespace app
