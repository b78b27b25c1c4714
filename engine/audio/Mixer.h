#pragma once

#include <span>

#include "engine/audio/Clip.h"

/// The sound output of a run. Until it is opened, and where there is no device, everything plays in silence.
namespace engine::audio::Mixer {

/// Opens the default device; says so in the log when there is none.
void Open();

/// Mixes into memory instead, as fast as `Record` asks.
void OpenForRecording();
/// The next stretch of the mix, in stereo.
Samples Record(double seconds);

/// Holds every sound where it is, while the application is in the background.
void SetHeld(bool isHeld);

bool IsOpen();

/// The open device's copy of a clip, made on first use.
unsigned BufferOf(const Clip& clip);

/// Replaces what a buffer of the open device holds.
void Fill(unsigned buffer, std::span<const std::int16_t> samples, int channels, int rate);

}  // namespace engine::audio::Mixer
