#pragma once

#include <cstdint>

/// Frame time, in seconds. It moves only when the host runs a frame, so the same frames give the same run.
namespace engine::Time {

inline constexpr float kPhysicsStep = 1.0f / 50;

/// Game time since the run began: it follows the scale, and stands still while held.
double Now();
float Delta();

/// The time of all frames since the run began, whatever the scale.
double RealNow();
float RealDelta();

std::int64_t FrameCount();

float Scale();
void SetScale(float scale);

/// Stops game time without touching the scale, for something that covers the whole game.
void SetHeld(bool isHeld);

/// For the frame loop: begins a frame that comes `realSeconds` after the last one.
void Advance(float realSeconds);

}  // namespace engine::Time
