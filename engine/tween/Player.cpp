/*
 * Drives all animations from one tween aimed at the component: each is told of the start, then
 * receives the same eased factor, in the order they were added.
 */
#include "engine/tween/Player.h"

namespace engine::tween {

void Player::Play() {
    // Replacing the handle alone would leave the old tween running against the new one.
    Stop();
    for (const auto& animation : _animations) animation->OnEnterAnimation();
    const auto interpolate = [this](float factor) {
        for (const auto& animation : _animations) animation->Interpolate(factor);
    };
    _tween = Value(this, 0.0f, 1.0f, duration, interpolate).Ease(ease).Loops(loops, loop);
}

void Player::Preview(float factor) {
    for (const auto& animation : _animations) animation->Preview(factor);
}

void Player::OnEnable() {
    if (playsWhenEnabled) Play();
}

}  // namespace engine::tween
