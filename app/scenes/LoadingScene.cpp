#include "app/scenes/LoadingScene.h"

namespace app {

void BuildLoadingScene() {}

}  // namespace app
