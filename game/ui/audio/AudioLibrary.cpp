/*
 * Copies the sound list into a map keyed by id and answers lookups from that copy, so changes to
 * `audioClips` show only after `Init` has run again.
 */
#include "game/ui/audio/AudioLibrary.h"

#include "engine/core/Log.h"

namespace Corvane::Quarrow::Scripts::Audio {

void AudioLibrary::Init() {
    _audioClipsLookup.clear();
    for (const AudioClipData& sound : audioClips) _audioClipsLookup[sound.id] = sound;
}

const AudioClipData* AudioLibrary::GetAudio(std::string_view id) const {
    const auto found = _audioClipsLookup.find(id);
    // The pointer aims into the map, so it must not be kept across another `Init`.
    if (found != _audioClipsLookup.end()) return &found->second;
    Log::Error("Audio clip with ID {} not found in AudioLibrary.", id);
    return nullptr;
}

}  // namespace Corvane::Quarrow::Scripts::Audio
