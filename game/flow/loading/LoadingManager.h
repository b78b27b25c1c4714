#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "game/flow/loading/StartupAudio.h"
#include "game/flow/loading/TransitionBackdrop.h"

namespace Corvane::Quarrow::Scripts {

/// Plays the splash and the loading screen while the game scene is built, and lets that scene in once the player's
/// data is ready and the least loading time has passed.
class LoadingManager final : public Component {
public:
    Ref<ui::CanvasGroup> loadingElement;
    /// Its children carry show-and-hide effects.
    Ref<ui::CanvasGroup> splashScreenElement;
    Ref<IMusicPlayer> audioManager;
    /// Seconds since the application started.
    float minimumLoadingTime = 6;
    Ref<TransitionBackdrop> backgroundImage;

    /// A rising run of knocks.
    Task PlayLogoSoundEffectAsync();

    void Fields(FieldTable& table) override;

private:
    void Start() override { LoadingAsync(); }

    Task LoadingAsync();
    Task PlaySplash();
    Task CloseLoadingScreen();
    tween::Tween TweenTransition(float to, float seconds);
};

}  // namespace Corvane::Quarrow::Scripts
