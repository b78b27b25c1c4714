/*
 * Keeps a voice's queue filled from a file through a ring of buffers. Each Feed takes back what
 * was heard, refills the queue and restarts a voice that ran dry.
 */
#include "engine/audio/Stream.h"

#include <al.h>

#include "engine/audio/Mixer.h"

namespace engine::audio {
namespace {

// At 44100 Hz eight buffers last about 1.5 seconds, so Feed must come more often than that.
constexpr std::size_t kFramesPerBuffer = 8192;

ALint Ask(ALuint voice, ALenum property) {
    ALint value = 0;
    alGetSourcei(voice, property, &value);
    return value;
}

}  // namespace

Stream::Stream(WavFile file, unsigned voice)
    : _file(std::move(file)), _voice(voice), _stretch(kFramesPerBuffer * _file.Channels()) {
    alGenBuffers(kBufferCount, _buffers.data());
}

Stream::~Stream() {
    alDeleteBuffers(kBufferCount, _buffers.data());
}

void Stream::Feed(bool loops) {
    // Asked first: a voice that stops later than this still holds heard buffers, which it would play again.
    const bool hasRunDry = Ask(_voice, AL_SOURCE_STATE) == AL_STOPPED;
    std::array<ALuint, kBufferCount> heard{};
    alSourceUnqueueBuffers(_voice, Ask(_voice, AL_BUFFERS_PROCESSED), heard.data());

    std::size_t queued = Ask(_voice, AL_BUFFERS_QUEUED);
    while (queued < kBufferCount && QueueNextStretch(loops)) ++queued;
    // A fresh voice is not yet stopped, so the first Feed only fills the queue and Source::Play
    // starts it.
    if (hasRunDry && queued > 0) alSourcePlay(_voice);
}

bool Stream::QueueNextStretch(bool loops) {
    const std::span stretch(_stretch);
    std::size_t count = _file.Read(stretch);
    // The end of the file and its beginning share a buffer, which leaves no gap in the loop.
    if (loops && count < stretch.size()) {
        _file.Rewind();
        count += _file.Read(stretch.subspan(count));
    }
    if (count == 0) return false;

    // Buffers come back in the order they were queued, so the next in the ring is free.
    const ALuint buffer = _buffers[_nextBuffer++ % kBufferCount];
    Mixer::Fill(buffer, stretch.first(count), _file.Channels(), _file.Rate());
    alSourceQueueBuffers(_voice, 1, &buffer);
    return true;
}

}  // namespace engine::audio
