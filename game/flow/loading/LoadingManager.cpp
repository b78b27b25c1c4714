/*
 * Runs the start-up as one chain of awaited steps: splash, background load of the game scene,
 * waits for time and player data, closing of the screen, and last the activation of the scene. The
 * backdrop's transition value is tweened up for the splash and down to 0 at the close.
 */
#include "game/flow/loading/LoadingManager.h"

#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Tweens.h"
#include "framework/ui/effects/UIEffect.h"
#include "game/data/save/DataManager.h"
#include "game/flow/SceneNames.h"
#include "telemetry/tracker/QuarrowTracker.h"

namespace Corvane::Quarrow::Scripts {
namespace {

constexpr float kFirstTransition = 0.8f;
constexpr float kRevealSeconds = 1.5f;
constexpr float kSplashSeconds = 1.8f;
constexpr float kLogoLeaveSeconds = 0.3f;
constexpr float kSplashFadeSeconds = 0.5f;
constexpr float kLoadingScreenSeconds = 3;
constexpr float kHideSeconds = 1;
constexpr float kLoadingFadeSeconds = 0.6f;

constexpr std::array kFlourishPitches{0.8f, 0.85f, 0.9f, 0.95f, 1.0f, 1.05f};

}  // namespace

Task LoadingManager::LoadingAsync() {
    co_await PlaySplash();
    Scenes::LoadInBackground(kGameScene);
    // The new scene is held back until AllowActivation at the end, so the wait goes only as far as
    // the progress of a held load.
    co_await WaitUntil([] { return Scenes::LoadProgress() >= Scenes::kProgressWhenHeld; });
    co_await Delay(kLoadingScreenSeconds);
    co_await WaitUntil([] { return DataManager::Instance().CloudLoaded(); });
    co_await CloseLoadingScreen();
    QuarrowTracker::TrackLoading();
    Scenes::AllowActivation();
}

Task LoadingManager::PlaySplash() {
    // TweenTransition starts from the backdrop's current value, so this must be set first. The
    // reveal then runs from 0.8 to 1, unawaited, within the 1.8 seconds of the splash.
    backgroundImage->SetTransition(kFirstTransition);
    TweenTransition(1, kRevealSeconds);
    co_await Delay(kSplashSeconds);

    audioManager->PlayBackgroundMusic();
    SceneObject& splash = splashScreenElement->Object();
    for (const auto effect : splash.GetComponentsInChildren<Norviks::Runtime::UI::UIEffect>()) effect->Close();
    co_await Delay(kLogoLeaveSeconds);

    co_await tween::Fade(splashScreenElement, 0, kSplashFadeSeconds);
    splashScreenElement->Object().SetActive(false);
    loadingElement->Object().SetActive(true);
}

Task LoadingManager::CloseLoadingScreen() {
    tween::Fade(loadingElement, 0, kLoadingFadeSeconds).Delay(kHideSeconds);
    co_await TweenTransition(0, kHideSeconds).Ease(Ease::InQuad);
    // Counted from the application's start. The delays before this add up to 1.8 + 0.3 + 0.5 + 3 +
    // 1 = 6.6 seconds, so the default of 6 has passed by now and only a larger value holds the
    // screen.
    co_await WaitUntil([this] { return Time::Now() >= minimumLoadingTime; });
    loadingElement->Object().SetActive(false);
}

tween::Tween LoadingManager::TweenTransition(float to, float seconds) {
    return tween::Value(backgroundImage, backgroundImage->Transition(), to, seconds,
                        [backdrop = backgroundImage](float value) { backdrop->SetTransition(value); });
}

Task LoadingManager::PlayLogoSoundEffectAsync() {
    // Six knocks, 100 ms apart. The pause also follows the last one, so the task ends about 0.6
    // seconds after it began.
    for (const float pitch : kFlourishPitches) {
        audioManager->PlayClipAtPoint("brick_hit", Object().Position(), 1, pitch, 0, 0);
        co_await Delay(100ms);
    }
}

void LoadingManager::Fields(FieldTable& table) {
    ENGINE_FIELDS(table, loadingElement, splashScreenElement, audioManager, minimumLoadingTime, backgroundImage);
}

}  // namespace Corvane::Quarrow::Scripts
