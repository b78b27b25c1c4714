#pragma once

#include "engine/audio/Source.h"
#include "framework/data/Singleton.h"
#include "game/flow/loading/StartupAudio.h"

namespace Corvane::Quarrow::Scripts::Audio {

/// Plays every sound and the music of the game, as far as the player's two switches allow.
class AudioManager final : public Norviks::Runtime::Data::Singleton<AudioManager>, public IMusicPlayer {
public:
    /// A looping source on this object when it is not wired.
    Ref<audio::Source> bgMusicAudioSource;

    /// Plays a sound of the `AudioLibrary` once. `delay` is in seconds of game time.
    void PlayClipAtPoint(std::string_view id, Vec3 position, float volume, float pitch, float delay,
                         float spatialBlend) override;
    void PlayClipAtPoint(std::string_view id, Vec3 position, float volume = 1, float pitch = 1) {
        PlayClipAtPoint(id, position, volume, pitch, 0, 0);
    }

    void PlayBackgroundMusic() override;
    /// Pauses or resumes the music.
    void OnSettingsChanged();

    void Fields(FieldTable& table) override { table.AddOptional("bgMusicAudioSource", bgMusicAudioSource); }

private:
    void Awake() override;
    void Start() override;
};

}  // namespace Corvane::Quarrow::Scripts::Audio
