/*
 * Plays each sound on a throwaway scene object, and the music on one lasting source. `sfxOn` is
 * read when a sound is asked for, `musicOn` when the music starts and again at each settings
 * change. `Awake` makes sure of the music source, so it must run before any music call.
 */
#include "game/ui/audio/AudioManager.h"

#include "engine/core/Random.h"
#include "engine/tasks/Waits.h"
#include "game/data/player/PlayerData.h"
#include "game/ui/audio/AudioLibrary.h"

namespace Corvane::Quarrow::Scripts::Audio {

void AudioManager::Awake() {
    Singleton::Awake();
    ISoundPlayer::Register(this);
    if (bgMusicAudioSource) return;
    bgMusicAudioSource = Object().AddComponent<audio::Source>();
    bgMusicAudioSource->loop = true;
}

void AudioManager::Start() {
    PlayerData::Current().OnSettingsChanged.Add(this, &AudioManager::OnSettingsChanged);
}

void AudioManager::PlayClipAtPoint(std::string_view id, Vec3 position, float volume, float pitch, float delay,
                                   float spatialBlend) {
    if (!PlayerData::Current().sfxOn) return;
    const AudioClipData* sound = AudioLibrary::Instance().GetAudio(id);
    if (!sound) return;

    // An entry without clips has no index that `at` accepts, so the list must hold at least one.
    const audio::Clip& clip = sound->clips.at(Random::Range(0, static_cast<int>(sound->clips.size())));
    const Ref<SceneObject> object = SceneObject::Create(fmt::format("Audio {}", id));
    object->SetPosition(position);
    auto& source = object->AddComponent<audio::Source>();
    source.clip = clip;
    source.volume = sound->volumeMultiplier * volume;
    source.pitch = sound->pitchMultiplier * pitch;
    source.spatialBlend = spatialBlend;
    source.PlayDelayed(delay);
    // A delay of 0.5 and a clip of 2 seconds keep the object for 2.5 seconds; a negative delay
    // adds nothing.
    After(object, std::max(delay, 0.0f) + clip.Length(), [object] { Destroy(object); });
}

void AudioManager::PlayBackgroundMusic() {
    // Set even while music is off, so that switching it on later finds a clip to play.
    bgMusicAudioSource->clip = AudioLibrary::Instance().bgMusic;
    if (PlayerData::Current().musicOn) bgMusicAudioSource->Play();
}

void AudioManager::OnSettingsChanged() {
    if (!PlayerData::Current().musicOn) {
        bgMusicAudioSource->Pause();
    } else if (!bgMusicAudioSource->IsPlaying()) {
        bgMusicAudioSource->Play();
    }
}

}  // namespace Corvane::Quarrow::Scripts::Audio
