#pragma once

namespace app {

/// The first scene: the splash and the loading screen, with the services and managers that outlive them.
void BuildLoadingScene();

}  // namespace app
