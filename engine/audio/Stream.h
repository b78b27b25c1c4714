#pragma once

#include <array>
#include <vector>

#include "engine/audio/WavFile.h"

namespace engine::audio {

/// Feeds a voice from a file, a few seconds ahead of what is heard, so that music is never in memory whole.
/// The voice must be deleted first, because the device does not give up buffers that a voice still holds.
class Stream {
public:
    Stream(WavFile file, unsigned voice);
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
    ~Stream();

    /// Replaces what has been heard, and starts the voice again if it ran dry meanwhile.
    void Feed(bool loops);

private:
    static constexpr std::size_t kBufferCount = 8;

    bool QueueNextStretch(bool loops);

    WavFile _file;
    unsigned _voice;
    /// Queued in turn, round and round.
    std::array<unsigned, kBufferCount> _buffers{};
    std::size_t _nextBuffer = 0;
    std::vector<std::int16_t> _stretch;
};

}  // namespace engine::audio
