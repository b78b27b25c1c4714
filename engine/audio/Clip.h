#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Codec.h"

namespace engine::audio {

class WavFile;

/// A decoded sound. The samples of a stereo sound alternate, left first.
struct Samples {
    std::vector<std::int16_t> values;
    int channels = 1;
    int rate = 1;
};

/// Names a sound among the resources: "Sounds/Pop" is the 16-bit file "Sounds/Pop.wav". It is read on first use.
class Clip {
public:
    Clip() = default;
    explicit Clip(std::string name) : _name(std::move(name)) {}

    explicit operator bool() const { return !_name.empty(); }
    const std::string& Name() const { return _name; }

    /// In seconds, at pitch 1.
    float Length() const;

    /// A file that is missing or damaged is logged and gives nothing.
    std::optional<WavFile> Open() const;
    /// Reads the whole file afresh.
    Samples Decode() const;

    bool operator==(const Clip&) const = default;

private:
    std::string _name;
};

}  // namespace engine::audio

template <>
struct engine::json::Codec<engine::audio::Clip> {
    static void Write(Json& out, const audio::Clip& clip) { json::Write(out, clip.Name()); }
    static void Read(const Json& in, audio::Clip& clip);
};
