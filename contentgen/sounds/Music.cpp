/*
 * Renders a looping stereo tune from a score of note names. WriteMusic makes a track exactly as
 * long as the score, and a Band plays the bars into it in order, keeping its own position in time.
 * Notes that outlast the last bar wrap round to the first. Reverberation and scaling follow once
 * every bar is in, since both work on the finished mix.
 */
#include "contentgen/sounds/Music.h"

#include <array>
#include <sstream>
#include <string>

#include "contentgen/sounds/Synth.h"

namespace contentgen::sounds {
namespace {

constexpr Track::Format kFormat{.sampleRate = 24000, .channels = 2, .loops = true};
constexpr double kBeatSeconds = 0.6;
constexpr int kEighthsPerBar = 8;
// Two eighths make a beat: 0.6 * 8 / 2 = 2.4 s a bar, and 38.4 s for the sixteen bars.
constexpr double kBarSeconds = kBeatSeconds * kEighthsPerBar / 2;
/// The share of a beat by which the off-beats come late.
constexpr double kSwing = 0.08;
/// The music stays well under the effects.
constexpr float kPeak = 0.3f;

struct Chord {
    const char* root;
    const char* fifth;
    std::array<const char*, 3> voices;
};

// The voices of all the chords lie between G3 and F4, and each voice moves by a third at most from
// one chord to another.
constexpr Chord kC{"C3", "G2", {"G3", "C4", "E4"}};
constexpr Chord kDm{"D3", "A2", {"A3", "D4", "F4"}};
constexpr Chord kEm{"E2", "B2", {"G3", "B3", "E4"}};
constexpr Chord kF{"F2", "C3", {"A3", "C4", "F4"}};
constexpr Chord kG{"G2", "D3", {"G3", "B3", "D4"}};
constexpr Chord kAm{"A2", "E2", {"A3", "C4", "E4"}};

/// The tune and the chimes that answer it are written in eighths; a dot is a rest.
struct Bar {
    Chord chord;
    const char* tune;
    const char* chimes = "";
};

// clang-format off
constexpr std::array kScore{
    Bar{kC,  "E5 .  G5 .  E5 D5 C5 . "},
    Bar{kAm, ".  C5 E5 .  A5 .  G5 . "},
    Bar{kF,  "A5 .  G5 F5 .  C5 .  F5"},
    Bar{kG,  "D5 .  .  .  .  G4 C5 D5", ".  .  G6 D6 B5 .  .  . "},
    Bar{kC,  "E5 .  G5 .  C6 .  G5 . "},
    Bar{kEm, "B5 .  G5 E5 .  .  G5 . "},
    Bar{kF,  "A5 .  F5 .  C5 .  D5 E5"},
    Bar{kG,  "D5 .  .  .  .  .  .  . ", ".  .  .  G5 B5 D6 G6 . "},
    Bar{kF,  ".  A5 .  A5 G5 .  F5 . ", "C6 .  .  .  .  .  .  . "},
    Bar{kG,  ".  G5 .  G5 E5 .  D5 . ", "B5 .  .  .  .  .  .  . "},
    Bar{kEm, "E5 .  G5 .  B5 .  G5 . ", "E6 .  .  .  .  .  .  . "},
    Bar{kAm, "A5 .  .  .  E5 .  C5 . ", "C6 .  E6 A6 .  .  .  . "},
    Bar{kDm, "D5 .  F5 .  A5 .  F5 . ", "D6 .  .  .  .  .  .  . "},
    Bar{kG,  "G5 .  .  D5 .  .  E5 D5", "B5 .  .  .  .  .  .  . "},
    Bar{kC,  "C5 .  .  .  .  .  .  . ", ".  .  G5 C6 E6 .  G6 . "},
    Bar{kG,  ".  .  .  .  .  G4 C5 D5", "D6 .  B5 .  .  .  .  . "},
};
// clang-format on

/// Plays the bars one after another, each instrument with a slightly uneven touch.
class Band {
public:
    Band(Track& track, unsigned seed) : _track(track), _synth(kFormat.sampleRate, seed) {}

    void Play(const Bar& bar) {
        PlayLine(bar.tune, &Synth::Marimba, 0.3, 0.5f, 0.15f);
        PlayLine(bar.chimes, &Synth::Chime, 0.5, 0.11f, -0.5f);
        PlayHarmony(bar.chord);
        PlayBass(bar.chord);
        PlayShaker();
        _barStart += kBarSeconds;
    }

private:
    // Odd eighths are the off-beats: eighth 3 falls at (1.5 + 0.08) * 0.6 = 0.948 s into the bar
    // instead of 0.9 s.
    double At(int eighth) const { return _barStart + (eighth / 2.0 + eighth % 2 * kSwing) * kBeatSeconds; }
    float Touch(float gain) { return gain * (1 + 0.1f * _synth.Waver()); }

    void PlayLine(const char* line, Wave (Synth::*instrument)(double, double) const, double ring, float gain,
                  float pan) {
        std::istringstream notes(line);
        std::string note;
        // Each word, note or dot, takes one eighth, so a full bar needs eight of them; an empty
        // line plays nothing.
        for (int eighth = 0; notes >> note; ++eighth)
            if (note != ".") _track.Add(At(eighth), (_synth.*instrument)(Hertz(note), ring), Touch(gain), pan);
    }

    void PlayHarmony(const Chord& chord) {
        constexpr double kStrumSeconds = 0.014;
        for (int voice = 0; const char* note : chord.voices) {
            // Lasts 2.88 s in a bar of 2.4 s, so that one chord fades out while the next swells.
            _track.Add(At(0), _synth.Pad(Hertz(note), kBarSeconds * 1.2), 0.04f, (voice - 1) * 0.6f);
            for (int eighth : {2, 5, 6}) {
                const float gain = Touch(eighth == 5 ? 0.06f : 0.1f);
                _track.Add(At(eighth) + voice * kStrumSeconds, _synth.Pluck(Hertz(note), 0.16), gain, -0.35f);
            }
            ++voice;
        }
    }

    void PlayBass(const Chord& chord) {
        _track.Add(At(0), _synth.Bass(Hertz(chord.root)), Touch(0.36f));
        _track.Add(At(3), _synth.Bass(Hertz(chord.root), 0.1), Touch(0.18f));
        _track.Add(At(4), _synth.Bass(Hertz(chord.fifth)), Touch(0.3f));
    }

    void PlayShaker() {
        for (int eighth = 0; eighth < kEighthsPerBar; ++eighth) {
            // The second and fourth beats, eighths 2 and 6, are the louder ones. Touch and Breath
            // draw from the same generator, and a call's arguments have no fixed order of
            // evaluation, so the gain is drawn in a statement of its own to keep the output
            // repeatable.
            const float gain = Touch(eighth % 4 == 2 ? 0.05f : 0.022f);
            _track.Add(At(eighth), _synth.Breath(4200, 3800, 0.012, 0.018), gain, 0.45f);
        }
    }

    Track& _track;
    Synth _synth;
    double _barStart = 0;
};

}  // namespace

void WriteMusic(const std::filesystem::path& file, unsigned seed) {
    Track track(kFormat, kScore.size() * kBarSeconds);
    Band band(track, seed);
    for (const Bar& bar : kScore) band.Play(bar);
    track.Reverberate(0.4f, 1.5);
    track.Normalize(kPeak);
    track.Save(file);
}

}  // namespace contentgen::sounds
