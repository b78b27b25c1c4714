/*
 * Shows a layer's shell, then closes its caps and sinks it out of sight. All tweens of a close
 * hang on _closing, so Reset can end them together.
 */
#include "game/gameplay/visuals/SeatLayerVisual.h"

#include "engine/tween/Tweens.h"
#include "game/data/Database.h"

namespace Corvane::Quarrow::Scripts {
namespace {

constexpr float kCapSeconds = 0.3f;
constexpr float kSunkHeight = -15;
constexpr float kSinkSeconds = 0.5f;

}  // namespace

void SeatLayerVisual::Init(int seatColor) {
    Reset();
    PaintRenderers(Object(), Database::Instance().GetSeatColorMaterial(seatColor));
    // A finished close leaves the shell at the sunk height, so a reused one is brought back to 0.
    Object().SetLocalPosition(Object().LocalPosition() * Vec3(1, 0, 1));
    Show();
}

void SeatLayerVisual::Close() {
    _isClosing = true;
    for (const Ref<SceneObject>& cap : capTransforms)
        tween::ScaleZ(cap, 1, kCapSeconds).Ease(Ease::InExpo).BindTo(_closing);
    // The sink waits for the caps: they take 0.3 seconds and the sink 0.5, so Reset hides the
    // shell after 0.8.
    tween::LocalMoveY(Object(), kSunkHeight, kSinkSeconds)
        .Ease(Ease::InBack)
        .Delay(kCapSeconds)
        .BindTo(_closing)
        .OnComplete([this] { Reset(); });
}

void SeatLayerVisual::CleanUp() {
    if (!_isClosing) Reset();
}

void SeatLayerVisual::Reset() {
    _closing.Renew();
    _isClosing = false;
    for (const Ref<SceneObject>& cap : capTransforms) cap->SetLocalScale(cap->LocalScale() * Vec3(1, 1, 0));
    Hide();
}

}  // namespace Corvane::Quarrow::Scripts
