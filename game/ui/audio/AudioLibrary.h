#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/Clip.h"
#include "framework/data/ScriptableSetting.h"
#include "game/flow/loading/StartupAudio.h"

namespace Corvane::Quarrow::Scripts::Audio {

/// One sound of the game, in variants that can stand in for each other.
struct AudioClipData {
    std::string id;
    /// Never empty.
    std::vector<audio::Clip> clips;
    float volumeMultiplier = 1;
    float pitchMultiplier = 1;

    void Fields(FieldTable& table) { ENGINE_FIELDS(table, id, clips, volumeMultiplier, pitchMultiplier); }
};

/// The settings asset that holds every sound by its id, and the music.
class AudioLibrary final : public Norviks::Runtime::Data::ScriptableSetting<AudioLibrary>, public IAudioLibrary {
public:
    std::vector<AudioClipData> audioClips;
    audio::Clip bgMusic;

    /// Builds the lookup, before any sound plays. Of two sounds with one id, the later counts.
    void Init() override;
    /// An unknown id is logged and gives null.
    const AudioClipData* GetAudio(std::string_view id) const;

    void Fields(FieldTable& table) { ENGINE_FIELDS(table, audioClips, bgMusic); }

private:
    std::map<std::string, AudioClipData, std::less<>> _audioClipsLookup;
};

}  // namespace Corvane::Quarrow::Scripts::Audio
