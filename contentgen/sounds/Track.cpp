/*
 * Mixes waves into one sample buffer per channel, adds a room, and writes the result as a WAV
 * file. Add places sounds, Reverberate builds the room from parallel echoes followed by two
 * smearing filters, and FadeOut and Normalize shape what is there by then. They all work in place
 * on the same buffers, so the order of calls matters: the room hears only what was added before
 * it, and Normalize comes last before Save, which expects samples within full scale.
 */
#include "contentgen/sounds/Track.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>

namespace contentgen::sounds {
namespace {

/// Echo lengths in seconds. They share no common measure, so that the room has no note of its own.
constexpr std::array kEchoSeconds{0.0297, 0.0337, 0.0371, 0.0411, 0.0437, 0.0479};
constexpr std::array kDiffusionSeconds{0.0051, 0.0017};
constexpr float kDiffusionFeedback = 0.6f;
constexpr float kWallDamping = 0.35f;
/// The second channel's room is a little larger, which spreads the sound between the ears.
constexpr double kStereoSpread = 0.037;

/// Adds to `wet` an echo of `dry` that loses 60 dB in `decay` samples, and its treble sooner.
void AddEcho(const Wave& dry, Wave& wet, size_t length, double decay) {
    // Each trip through the line multiplies by this, and `decay` samples hold decay / length
    // trips, which makes 0.001 in all. With 713 samples and a decay of 36000 it is about 0.87.
    const auto feedback = static_cast<float>(std::pow(0.001, length / decay));
    Wave line(length);
    float dulled = 0;
    for (size_t i = 0; i < dry.size(); ++i) {
        float& slot = line[i % length];
        wet[i] += slot / kEchoSeconds.size();
        // A running average that takes 65 percent of the new sample: slow waves pass almost whole,
        // quick ones shrink at each trip.
        dulled = std::lerp(slot, dulled, kWallDamping);
        slot = dry[i] + dulled * feedback;
    }
}

/// Smears single echoes into a wash without colouring them.
void Diffuse(Wave& wave, size_t length) {
    Wave line(length);
    for (size_t i = 0; i < wave.size(); ++i) {
        // An all-pass filter: a lone 1 comes out as -0.6 at once, 0.64 after `length` samples and
        // 0.384 after twice that.
        const float delayed = line[i % length];
        const float fed = wave[i] + delayed * kDiffusionFeedback;
        line[i % length] = fed;
        wave[i] = delayed - fed * kDiffusionFeedback;
    }
}

template <class Integer>
void WriteLittleEndian(std::ostream& out, Integer value) {
    for (size_t byte = 0; byte < sizeof value; ++byte) out.put(static_cast<char>(value >> (8 * byte)));
}

}  // namespace

Track::Track(Format format, double seconds)
    : _format(format), _channels(format.channels, Wave(std::lround(seconds * format.sampleRate))) {}

void Track::Add(double start, std::span<const float> wave, float gain, float pan) {
    const float angle = (pan + 1) * std::numbers::pi_v<float> / 4;
    // The squares of both sides add up to 1, so a sound keeps its power wherever it is panned. In
    // the centre each side gets 0.707, and a mono track uses just the first.
    const std::array sides{std::cos(angle), std::sin(angle)};
    const auto first = static_cast<size_t>(std::lround(start * _format.sampleRate));
    for (size_t side = 0; side < _channels.size(); ++side) {
        Wave& channel = _channels[side];
        for (size_t i = 0; i < wave.size() && (_format.loops || first + i < channel.size()); ++i)
            channel[(first + i) % channel.size()] += wave[i] * gain * sides[side];
    }
}

void Track::Reverberate(float amount, double decaySeconds) {
    double samplesPerSecond = _format.sampleRate;
    for (Wave& channel : _channels) {
        // A loop is played twice and the second round kept: by then the room rings with the end of the first.
        Wave dry = channel;
        if (_format.loops) dry.insert(dry.end(), channel.begin(), channel.end());

        Wave wet(dry.size());
        for (double echo : kEchoSeconds)
            AddEcho(dry, wet, std::lround(echo * samplesPerSecond), decaySeconds * _format.sampleRate);
        for (double diffusion : kDiffusionSeconds) Diffuse(wet, std::lround(diffusion * samplesPerSecond));

        const auto room = std::span(wet).last(channel.size());
        for (size_t i = 0; i < channel.size(); ++i) channel[i] += room[i] * amount;
        // At 24000 Hz the next channel's first echo grows from 713 to 739 samples. The decay keeps
        // the true rate, so both channels fade alike.
        samplesPerSecond *= 1 + kStereoSpread;
    }
}

void Track::FadeOut(double seconds) {
    for (Wave& channel : _channels) {
        const size_t length = std::min<size_t>(channel.size(), std::lround(seconds * _format.sampleRate));
        for (size_t i = 0; i < length; ++i) {
            const float left = static_cast<float>(i) / length;
            channel[channel.size() - 1 - i] *= left * left;
        }
    }
}

void Track::Normalize(float peak) {
    float loudest = 0;
    for (const Wave& channel : _channels)
        for (float sample : channel) loudest = std::max(loudest, std::abs(sample));
    for (Wave& channel : _channels)
        for (float& sample : channel) sample *= peak / loudest;
}

void Track::Save(const std::filesystem::path& file) const {
    constexpr uint32_t kFormatChunkBytes = 16;
    // The bytes after the size field, without the samples: 4 for WAVE, 8 + 16 for the format chunk
    // and 8 for the head of the data chunk.
    constexpr uint32_t kHeaderBytes = 36;
    constexpr uint16_t kPlainSamples = 1;
    const size_t frames = _channels.front().size();
    const auto frameBytes = static_cast<uint16_t>(_format.channels * sizeof(int16_t));
    const auto dataBytes = static_cast<uint32_t>(frames * frameBytes);

    std::ofstream out;
    // Set before the file is opened, so that a failed open throws as well.
    out.exceptions(std::ios::failbit | std::ios::badbit);
    out.open(file, std::ios::binary);
    out << "RIFF";
    WriteLittleEndian(out, kHeaderBytes + dataBytes);
    out << "WAVEfmt ";
    WriteLittleEndian(out, kFormatChunkBytes);
    WriteLittleEndian(out, kPlainSamples);
    WriteLittleEndian<uint16_t>(out, _format.channels);
    WriteLittleEndian<uint32_t>(out, _format.sampleRate);
    WriteLittleEndian<uint32_t>(out, _format.sampleRate * frameBytes);
    WriteLittleEndian(out, frameBytes);
    WriteLittleEndian<uint16_t>(out, 8 * sizeof(int16_t));
    out << "data";
    WriteLittleEndian(out, dataBytes);
    for (size_t i = 0; i < frames; ++i)
        for (const Wave& channel : _channels) WriteLittleEndian<int16_t>(out, std::lround(channel[i] * INT16_MAX));
    // Closed by hand, because a failure in the last flush would go unreported from the destructor.
    out.close();
}

}  // namespace contentgen::sounds
