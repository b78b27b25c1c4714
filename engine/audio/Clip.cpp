#include "engine/audio/Clip.h"

#include <map>
#include <memory>

#include <SDL_audio.h>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/Resources.h"

namespace engine::audio {
namespace {

PerRun<std::map<std::string, float>> lengths;

}  // namespace

float Clip::Length() const {
    if (!*this) return 0;
    const auto [entry, isNew] = lengths->try_emplace(_name);
    if (isNew) {
        const Samples samples = Decode();
        entry->second = static_cast<float>(samples.values.size()) / static_cast<float>(samples.channels * samples.rate);
    }
    return entry->second;
}

Samples Clip::Decode() const {
    const auto file = Resources::Find(_name + ".wav");
    SDL_AudioSpec format{};
    Uint8* bytes = nullptr;
    Uint32 byteCount = 0;
    const bool isRead = file && SDL_LoadWAV(file->c_str(), &format, &bytes, &byteCount);
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owned(isRead ? bytes : nullptr, SDL_FreeWAV);
    if (!isRead || format.format != AUDIO_S16SYS || format.channels > 2) {
        Log::Error("The sound \"{}\" is missing, or is not a 16-bit mono or stereo WAV file.", _name);
        return {};
    }
    const auto* first = reinterpret_cast<const std::int16_t*>(bytes);
    return {{first, first + byteCount / sizeof *first}, format.channels, format.freq};
}

}  // namespace engine::audio

void engine::json::Codec<engine::audio::Clip>::Read(const Json& in, audio::Clip& clip) {
    std::string name;
    json::Read(in, name);
    clip = audio::Clip(std::move(name));
}
