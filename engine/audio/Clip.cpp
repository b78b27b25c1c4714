/*
 * Finds a named sound's file and gives its length or its samples. Length and Decode both go
 * through Open, which logs a failure; only the length is remembered.
 */
#include "engine/audio/Clip.h"

#include <map>

#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/Resources.h"

namespace engine::audio {
namespace {

PerRun<std::map<std::string, float>> lengths;

}  // namespace

float Clip::Length() const {
    if (!*this) return 0;
    // A new entry starts at 0 and the file is opened for that one call only. A sound that cannot
    // be read therefore keeps the length 0 and is not tried or logged again here.
    const auto [entry, isNew] = lengths->try_emplace(_name);
    if (const std::optional<WavFile> file = isNew ? Open() : std::nullopt) entry->second = file->Seconds();
    return entry->second;
}

std::optional<WavFile> Clip::Open() const {
    const auto path = Resources::Find(_name + ".wav");
    std::optional<WavFile> file = path ? WavFile::Open(*path) : std::nullopt;
    if (!file) Log::Error("The sound \"{}\" is missing, or is not a 16-bit mono or stereo WAV file.", _name);
    return file;
}

Samples Clip::Decode() const {
    std::optional<WavFile> file = Open();
    if (!file) return {};
    Samples samples{std::vector<std::int16_t>(file->SampleCount()), file->Channels(), file->Rate()};
    file->Read(samples.values);
    return samples;
}

}  // namespace engine::audio

void engine::json::Codec<engine::audio::Clip>::Read(const Json& in, audio::Clip& clip) {
    std::string name;
    json::Read(in, name);
    clip = audio::Clip(std::move(name));
}
