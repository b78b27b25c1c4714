#pragma once

#include <memory>

#include "engine/audio/Clip.h"
#include "engine/scene/Component.h"

namespace engine::audio {

class Stream;

/// Plays a clip from its object until it ends or the component is disabled. It keeps its own time by the frames, so it
/// behaves the same with and without a device. Changed fields are heard from the end of the frame.
class Source final : public Component {
public:
    Clip clip;
    float volume = 1;
    /// The speed of playing: 2 is an octave up.
    float pitch = 1;
    /// From 0, heard as it is, to 1, heard from where the object stands. Stereo clips are always heard as they are.
    float spatialBlend = 0;
    bool loop = false;
    bool mute = false;

    void Fields(FieldTable& table) override { ENGINE_FIELDS(table, clip, volume, pitch, spatialBlend, loop, mute); }

    /// Goes on after a pause; otherwise starts from the beginning.
    void Play();
    /// Plays after so many seconds of game time.
    void PlayDelayed(float seconds);
    void Pause();
    void Stop();

    bool IsPlaying() const { return _state == State::Playing; }
    /// How far into the clip it is, in seconds.
    float PlayTime() const { return _playTime; }

private:
    enum class State { Stopped, Playing, Paused };

    void LateUpdate() override;
    void OnDisable() override { Stop(); }
    void MakeVoice();
    void Advance(float seconds);
    void TuneVoice() const;

    State _state = State::Stopped;
    float _playTime = 0;
    float _length = 0;
    Task _delayedStart;
    /// The device's player; 0 when there is no device or it has none left.
    unsigned _voice = 0;
    /// Only for a long clip.
    std::shared_ptr<Stream> _stream;
};

}  // namespace engine::audio
