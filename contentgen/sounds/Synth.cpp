#include "contentgen/sounds/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace contentgen::sounds {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
/// After this many ring times a note is 60 dB down.
constexpr double kRingsToSilence = 7;
/// Overtones above this share of the sample rate would fold back as foreign notes.
constexpr double kHighestOvertone = 0.42;

double Rise(double time, double seconds) {
    const double part = std::clamp(time / seconds, 0.0, 1.0);
    return part * part * (3 - 2 * part);
}

double Glide(double from, double to, double part) {
    return from * std::pow(to / from, part);
}

}  // namespace

double Hertz(std::string_view note) {
    constexpr std::array kSemitonesFromA{0, 2, -9, -7, -5, -4, -2};  // A to G; an octave starts at C
    const int semitones = kSemitonesFromA.at(note.at(0) - 'A') + 12 * (note.at(1) - '4');
    return 440 * std::exp2(semitones / 12.0);
}

template <class SampleAt>
Wave Synth::Render(double seconds, SampleAt sampleAt) const {
    Wave wave(std::lround(seconds * _sampleRate));
    for (size_t i = 0; i < wave.size(); ++i) wave[i] = static_cast<float>(sampleAt(double(i) / _sampleRate));
    return wave;
}

Wave Synth::Strike(double hertz, double attack, double ring, std::initializer_list<Overtone> overtones) const {
    return Render(ring * kRingsToSilence, [&](double time) {
        double sum = 0;
        for (const Overtone& overtone : overtones) {
            if (hertz * overtone.ratio > kHighestOvertone * _sampleRate) continue;
            const double level = overtone.level * std::exp(-time / (ring * overtone.ring));
            sum += level * std::sin(kTurn * hertz * overtone.ratio * time);
        }
        return sum * Rise(time, attack);
    });
}

Wave Synth::Marimba(double hertz, double ring) const {
    return Strike(hertz, 0.003, ring, {{1, 1, 1}, {2, 0.08, 0.5}, {4, 0.25, 0.18}, {9.9, 0.06, 0.05}});
}

Wave Synth::Chime(double hertz, double ring) const {
    return Strike(hertz, 0.002, ring, {{1, 1, 1}, {1.002, 0.3, 1}, {2, 0.22, 0.5}, {3, 0.1, 0.3}, {5.4, 0.07, 0.08}});
}

Wave Synth::Pluck(double hertz, double ring) const {
    return Strike(hertz, 0.004, ring, {{1, 1, 1}, {2, 0.5, 0.6}, {3, 0.26, 0.4}, {4, 0.1, 0.28}, {5, 0.06, 0.2}});
}

Wave Synth::Bass(double hertz, double ring) const {
    // The overtones carry the line on a phone's speaker, which cannot sound the root.
    return Strike(hertz, 0.01, ring, {{1, 1, 1}, {2, 0.5, 0.7}, {3, 0.2, 0.45}, {4, 0.07, 0.3}});
}

Wave Synth::Pad(double hertz, double seconds) const {
    return Render(seconds, [&](double time) {
        const double phase = kTurn * hertz * time;
        const double tone = std::sin(phase) + 0.35 * std::sin(phase * 1.003) + 0.18 * std::sin(phase * 1.998);
        return tone * Rise(time, seconds * 0.25) * Rise(seconds - time, seconds * 0.4);
    });
}

Wave Synth::Slide(double fromHertz, double toHertz, double seconds) const {
    double phase = 0;
    return Render(seconds, [&](double time) {
        // The slide is over early, so that the ear takes `toHertz` for the note.
        phase += kTurn * Glide(toHertz, fromHertz, std::exp(-7 * time / seconds)) / _sampleRate;
        const double tone = std::sin(phase) + 0.12 * std::sin(2 * phase);
        return tone * Rise(time, 0.003) * std::pow(1 - time / seconds, 2);
    });
}

Wave Synth::Breath(double fromHertz, double toHertz, double attack, double ring) {
    constexpr double kBandWidth = 0.7;
    const double seconds = attack + ring * kRingsToSilence;
    double low = 0;
    double band = 0;
    return Render(seconds, [&](double time) {
        const double tuning = 2 * std::sin(kTurn / 2 * Glide(fromHertz, toHertz, time / seconds) / _sampleRate);
        low += tuning * band;
        band += tuning * (Waver() - low - kBandWidth * band);
        return band * Rise(time, attack) * std::exp(-std::max(0.0, time - attack) / ring);
    });
}

float Synth::Waver() {
    // The standard distributions differ between libraries; the generator itself does not.
    return static_cast<float>(_chance() * 2.0 / std::mt19937::max() - 1);
}

}  // namespace contentgen::sounds
