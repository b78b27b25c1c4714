#include "app/scenes/LoadingScene.h"

#include "app/art/kit/Materials.h"
#include "app/loading/LoadingScreens.h"
#include "app/scenes/Persistent.h"
#include "app/scenes/SdkObjects.h"
#include "app/scenes/Toast.h"
#include "game/data/TimeManager.h"
#include "game/data/remote/QuarrowFirebase.h"
#include "game/flow/Global.h"
#include "game/flow/cloud/GameServer.h"
#include "game/flow/loading/GameBootstrapper.h"
#include "game/ui/audio/AudioLibrary.h"
#include "game/ui/audio/AudioManager.h"

namespace app {

void BuildLoadingScene() {
    art::AnnounceShaders();
    AddSdkObjects();
    AddPersistent<QuarrowFirebase>();
    AddPersistent<TimeManager>();
    // In cloud mode the save fetches the profile itself, and a second fetch would take its callback's place.
    AddPersistent<GameServer>().autoFetchUserProfile = false;
    AddPersistent<Global>().toasts = AddToastManager();
    // It outlives the scene so that the campaign poll gets all its tries.
    AddPersistent<GameBootstrapper>().audioLibrary = Audio::AudioLibrary::Instance();
    AddLoadingScreens().audioManager = AddPersistent<Audio::AudioManager>();
}

}  // namespace app
