#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <span>

namespace engine::audio {

/// An open file of 16-bit mono or stereo sound, read a stretch at a time.
class WavFile {
public:
    /// Nothing for a file that is missing, damaged or of another format.
    static std::optional<WavFile> Open(const std::filesystem::path& path);

    int Channels() const { return _channels; }
    int Rate() const { return _rate; }
    /// Of all channels together.
    std::size_t SampleCount() const { return _sampleCount; }
    float Seconds() const { return static_cast<float>(_sampleCount) / _channels / _rate; }

    /// Fills `samples` with the next ones, and says how many there were.
    std::size_t Read(std::span<std::int16_t> samples);
    void Rewind();

private:
    bool FindSamples();

    std::ifstream _file;
    int _channels = 0;
    int _rate = 0;
    std::streampos _start;
    std::size_t _sampleCount = 0;
    std::size_t _samplesRead = 0;
};

}  // namespace engine::audio
