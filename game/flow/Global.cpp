/*
 * Carries a run from start to quit: it loads the save, applies the remote configuration once
 * fetched, and saves on pause and quit. Start launches two separate waits, one that limits the
 * time for cloud data and one for the configuration. A save completes the pending steps first, so
 * that both halves of a change are stored.
 */
#include "game/flow/Global.h"

#include <utility>

#include "engine/render/Material.h"
#include "engine/tasks/Waits.h"
#include "game/data/Configurations.h"
#include "game/data/Database.h"
#include "game/data/remote/IQuarrowRemoteConfig.h"
#include "game/data/save/DataManager.h"
#include "platform/Haptics.h"

namespace Corvane::Quarrow::Scripts {
namespace {

constexpr std::chrono::seconds kLongestWaitForCloudData{15};

}  // namespace

void Global::Awake() {
    Singleton::Awake();
    // A duplicate stops here, so only the kept instance registers as session and edit mode.
    if (Instance().Get() != this) return;
    IAppSession::Register(this);
    IEditMode::Register(this);
}

void Global::Start() {
    render::Material::Globals().SetFloat(DarkGlobal, 0);
    DataManager::Instance().Init();
    DataManager::Instance().Load();
    ForceUsingLocalData();
    FetchRemoteConfig();
}

Task Global::ForceUsingLocalData() {
    co_await Delay(kLongestWaitForCloudData);
    DataManager& data = DataManager::Instance();
    // Takes the value of Loaded(), so if the local load failed the flag stays false and GameServer
    // may still accept a cloud copy.
    if (!data.CloudLoaded()) data.SetCloudLoaded(data.Loaded());
}

Task Global::FetchRemoteConfig() {
    while (!Kivra::ServiceLocator::Global().Get<IQuarrowRemoteConfig>().IsDataFetched()) co_await NextFrame();
    // Must precede ShowBanner, which reads the banner's switch and minimum level from
    // Configurations.
    Configurations::Initialize();
    Database::Instance().InitializeLevelSets();
    ShowBanner(true);
}

void Global::OnApplicationPause(bool /*isPaused*/) {
    SaveWithPendingSteps();
}

// The base step is left out: the save, and whoever else quits after this, still needs the instance.
void Global::OnApplicationQuit() {
    SaveWithPendingSteps();
    render::Material::Globals().SetFloat(DarkGlobal, 0);
}

PendingStep Global::AddPendingStep(Owner owner, std::function<void()> action) {
    // Drops steps that are done or have lost their owner, so the list does not grow through the
    // run.
    std::erase_if(_pendingSteps, [](const PendingStep& step) { return !step.IsPending(); });
    return _pendingSteps.emplace_back(PendingStep(owner, std::move(action)));
}

void Global::SaveWithPendingSteps() {
    // A step may add another.
    while (!_pendingSteps.empty()) {
        // The list is emptied before the steps run, so a step that calls AddPendingStep does not
        // change the vector being walked.
        for (const PendingStep& step : std::exchange(_pendingSteps, {})) step.Complete();
    }
    DataManager::Instance().Save();
}

void Global::TestVibrate() {
    platform::Haptics::Get().Vibrate();
}

void Global::Fields(FieldTable& table) {
    ENGINE_FIELDS(table, toasts, levelEditMode, skipNoReturnMenu, installationId, lockMenuReturn,
                  bypassSavingThisSession, bannerIsShowing);
}

}  // namespace Corvane::Quarrow::Scripts
