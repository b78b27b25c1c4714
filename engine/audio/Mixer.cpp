/*
 * Owns the device, its context and one buffer for each clip name, all held in `output` for a run.
 * Either Open or OpenForRecording sets the device, and whichever succeeds first wins. A live
 * device plays by itself, while a recording advances only when Record renders it. Without a
 * context IsOpen is false, and callers must ask it before they use buffers.
 */
#include "engine/audio/Mixer.h"

#include <map>
#include <vector>

#define AL_ALEXT_PROTOTYPES
#include <al.h>
#include <alext.h>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"

namespace engine::audio::Mixer {
namespace {

constexpr int kRecordingRate = 48000;

struct Output {
    Output() = default;
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    // The order matters: buffers are deleted while their context is still current, a context must
    // not be current when it is destroyed, and the device closes last.
    ~Output() {
        for (const auto& [name, buffer] : buffers) alDeleteBuffers(1, &buffer);
        if (context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool isHeld = false;
    bool isRecording = false;
    std::map<std::string, ALuint> buffers;
};

PerRun<Output> output;

// The attributes are pairs of name and value. Of the two closing zeros, the first is the number of
// sends and the second ends the list.
void Start(ALCdevice* device, std::vector<ALCint> attributes) {
    // Headphone simulation would dull sounds that are meant to be heard as they were made. Sends lead to effects,
    // which are not used, and every voice would reserve memory for them.
    attributes.insert(attributes.end(), {ALC_HRTF_SOFT, ALC_FALSE, ALC_MAX_AUXILIARY_SENDS, 0, 0});
    output->device = device;
    output->context = device ? alcCreateContext(device, attributes.data()) : nullptr;
    if (!output->context) return Log::Warning("There is no audio device, so the game is silent.");
    alcMakeContextCurrent(output->context);
}

}  // namespace

void Open() {
    if (!output->device) Start(alcOpenDevice(nullptr), {});
}

void OpenForRecording() {
    if (output->device) return;
    output->isRecording = true;
    Start(alcLoopbackOpenDeviceSOFT(nullptr), {ALC_FREQUENCY, kRecordingRate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                               ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT});
}

Samples Record(double seconds) {
    const int frames = RoundToInt(seconds * kRecordingRate);
    // Half a second is 24000 frames and so 48000 samples. They start as zeros, so the result is
    // silence of the right length when nothing is rendered.
    Samples mix{std::vector<std::int16_t>(2 * static_cast<size_t>(frames)), 2, kRecordingRate};
    if (IsOpen() && !output->isHeld) alcRenderSamplesSOFT(output->device, mix.values.data(), frames);
    return mix;
}

void SetHeld(bool isHeld) {
    output->isHeld = isHeld;
    // A recording is held by Record, which then renders nothing, so the mix stays where it is.
    if (!IsOpen() || output->isRecording) return;
    isHeld ? alcDevicePauseSOFT(output->device) : alcDeviceResumeSOFT(output->device);
}

bool IsOpen() {
    return output.IfAlive() && output->context;
}

unsigned BufferOf(const Clip& clip) {
    // A clip that cannot be decoded gets an empty buffer, which is kept like the others.
    const auto [entry, isNew] = output->buffers.try_emplace(clip.Name());
    if (isNew) {
        const Samples samples = clip.Decode();
        alGenBuffers(1, &entry->second);
        Fill(entry->second, samples.values, samples.channels, samples.rate);
    }
    return entry->second;
}

void Fill(unsigned buffer, std::span<const std::int16_t> samples, int channels, int rate) {
    alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), rate);
}

}  // namespace engine::audio::Mixer
