#pragma once

#include <initializer_list>
#include <random>
#include <string_view>

#include "contentgen/sounds/Track.h"

namespace contentgen::sounds {

/// The frequency of a white key such as "C5". There are no others: everything stays in C major.
double Hertz(std::string_view note);

/// The toy orchestra. Every wave starts and ends in silence, and the same seed gives the same waves.
class Synth {
public:
    Synth(int sampleRate, unsigned seed) : _sampleRate(sampleRate), _chance(seed) {}

    /// A wooden bar under a soft mallet; `ring` is the time in which it falls to about a third.
    Wave Marimba(double hertz, double ring = 0.25) const;
    /// The tooth of a music box.
    Wave Chime(double hertz, double ring = 0.4) const;
    /// A mellow plucked string.
    Wave Pluck(double hertz, double ring = 0.3) const;
    Wave Bass(double hertz, double ring = 0.35) const;
    /// A held tone that swells and dies away.
    Wave Pad(double hertz, double seconds) const;
    /// A round tone that slides from one pitch to another: a bubble going up, a thud going down.
    Wave Slide(double fromHertz, double toHertz, double seconds) const;
    /// Noise through a moving band: a shaker when short and high, a whoosh when long.
    Wave Breath(double fromHertz, double toHertz, double attack, double ring);

    /// A number from -1 to 1, for the small unevenness of a human player.
    float Waver();

private:
    struct Overtone {
        double ratio;
        double level;
        /// As a share of the whole note's ring.
        double ring;
    };

    Wave Strike(double hertz, double attack, double ring, std::initializer_list<Overtone> overtones) const;
    template <class SampleAt>
    Wave Render(double seconds, SampleAt sampleAt) const;

    int _sampleRate;
    std::mt19937 _chance;
};

}  // namespace contentgen::sounds
