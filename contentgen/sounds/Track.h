#pragma once

#include <filesystem>
#include <span>
#include <vector>

namespace contentgen::sounds {

/// One note or noise: mono samples around zero.
using Wave = std::vector<float>;

/// A piece of sound being mixed. In a looping track whatever runs past the end, reverberation included, comes in again
/// at the start, so that the loop has no seam.
class Track {
public:
    struct Format {
        int sampleRate;
        int channels;
        bool loops;
    };

    Track(Format format, double seconds);

    /// Mixes `wave` in from the second `start`. `pan` runs from -1 (left) to 1 (right).
    void Add(double start, std::span<const float> wave, float gain = 1, float pan = 0);
    /// Places the mix in a small warm room. `amount` is the level of the room against the dry sound.
    void Reverberate(float amount, double decaySeconds);
    void FadeOut(double seconds);
    /// Scales the mix so that its loudest sample is at `peak`, where 1 is full scale.
    void Normalize(float peak);
    /// Writes a 16-bit WAV file. Throws when it cannot be written.
    void Save(const std::filesystem::path& file) const;

private:
    Format _format;
    std::vector<Wave> _channels;
};

}  // namespace contentgen::sounds
