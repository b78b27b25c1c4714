/*
 * Creates the long-lived objects of the SDK. PrepareSdk sets up the event bus and the ad revenue
 * provider ahead of the first scene, and AddSdkObjects then puts each module on a persistent
 * object of its own.
 */
#include "app/scenes/SdkObjects.h"

#include "app/scenes/Persistent.h"
#include "framework/quality/QualityManager.h"
#include "game/data/player/PlayerData.h"
#include "sdk/ads/service/KivraAd_MaxMaster.h"
#include "sdk/ads/waterfall/AdRevenueLoadedProvider.h"
#include "sdk/core/events/EventBusUtil.h"
#include "telemetry/attribution/KivraAdjust.h"
#include "telemetry/firebase/AntiCheat.h"
#include "telemetry/firebase/KivraFirebase.h"
#include "telemetry/notifications/NotificationControllerAndroid.h"
#include "telemetry/tracker/TrackerController.h"

namespace app {
namespace {

// Copies the level and the coins at the moment of the call, so the result does not follow later
// changes.
Analytics::TrackedPlayer ReadTrackedPlayer() {
    const PlayerData& player = PlayerData::Current();
    return {.currentLevel = player.currentLevel, .coins = player.Coin()};
}

}  // namespace

void PrepareSdk() {
    Kivra::EventBusUtil::Initialize();
    Kivra::Advertisement::Max::AdRevenueLoadedProvider::Init();
}

void AddSdkObjects() {
    AddPersistent<Norviks::Runtime::Utils::QualityManager>();
    AddPersistent<Kivra::FirebaseModule::KivraFirebase>();
    // The tracker is given the function, not a value, so each call reads the current player.
    AddPersistent<Analytics::TrackerController>().readPlayer = ReadTrackedPlayer;
    AddPersistent<Kivra::DefaultAntiCheat>();
    AddPersistent<Kivra::Adjust::KivraAdjust>();
    AddPersistent<Kivra::Advertisement::Max::KivraAd_MaxMaster>();
    AddPersistent<Tamsel::Feature::NotificationSystem::NotificationControllerAndroid>();
}

}  // namespace app
