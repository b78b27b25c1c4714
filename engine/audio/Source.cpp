/*
 * Runs a clip on two tracks: a clock that counts frame time, and a device voice that is heard. The
 * clock alone decides when the clip ends, so a source without a voice still goes through the same
 * states. Play makes and tunes the voice, LateUpdate tunes it again and advances the clock, and
 * Stop releases everything.
 */
#include "engine/audio/Source.h"

#include <al.h>

#include "engine/audio/Listener.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Stream.h"
#include "engine/core/Time.h"
#include "engine/tasks/Waits.h"

namespace engine::audio {
namespace {

constexpr float kLowestPitch = 0.01f;
constexpr float kLongestSecondsInMemory = 5;

}  // namespace

void Source::Play() {
    if (!IsActiveAndEnabled()) return;
    // A paused source keeps its voice and time. Any other state starts afresh, which also cancels
    // a delayed start.
    if (_state != State::Paused) {
        Stop();
        _length = clip.Length();
        if (_length <= 0) return;
        MakeVoice();
    }
    _state = State::Playing;
    if (!_voice) return;
    TuneVoice();
    alSourcePlay(_voice);
}

void Source::PlayDelayed(float seconds) {
    Stop();
    if (seconds <= 0) return Play();
    _delayedStart = After(this, seconds, [this] { Play(); });
}

void Source::Pause() {
    if (!IsPlaying()) return;
    _state = State::Paused;
    if (_voice) alSourcePause(_voice);
}

void Source::Stop() {
    _delayedStart.Cancel();
    _state = State::Stopped;
    _playTime = 0;
    // The voice goes before the stream, whose buffers it may still hold.
    if (_voice) alDeleteSources(1, &_voice);
    _voice = 0;
    _stream.reset();
}

void Source::MakeVoice() {
    if (Mixer::IsOpen()) alGenSources(1, &_voice);
    if (!_voice) return;
    alSourcei(_voice, AL_SOURCE_RELATIVE, AL_TRUE);
    if (_length <= kLongestSecondsInMemory) {
        alSourcei(_voice, AL_BUFFER, static_cast<ALint>(Mixer::BufferOf(clip)));
    } else if (std::optional<WavFile> file = clip.Open()) {
        _stream = std::make_shared<Stream>(std::move(*file), _voice);
    }
}

void Source::LateUpdate() {
    if (!IsPlaying()) return;
    if (_voice) TuneVoice();
    Advance(Time::RealDelta() * std::max(pitch, kLowestPitch));
}

void Source::Advance(float seconds) {
    _playTime += seconds;
    if (_playTime < _length) return;
    // The overshoot is kept: at 5.5 seconds a looping clip of 2 seconds goes on from 1.5.
    _playTime = loop ? std::fmod(_playTime, _length) : 0;
    // The voice is left to finish by itself: the device may be a little behind the frames.
    if (!loop) _state = State::Stopped;
}

void Source::TuneVoice() const {
    // The voice is relative to the listener, so a blend of 0 puts it straight ahead wherever the
    // object is.
    const Vec3 heardAt = glm::mix(kForward, Listener::Locate(Object().Position()), glm::clamp(spatialBlend, 0.f, 1.f));
    alSource3f(_voice, AL_POSITION, heardAt.x, heardAt.y, -heardAt.z);  // the device's space is right-handed
    alSourcef(_voice, AL_GAIN, mute ? 0 : std::max(volume, 0.f));
    alSourcef(_voice, AL_PITCH, std::max(pitch, kLowestPitch));
    // A stream loops by rewinding its file, since the voice holds only a part of the clip.
    _stream ? _stream->Feed(loop) : alSourcei(_voice, AL_LOOPING, loop);
}

}  // namespace engine::audio
