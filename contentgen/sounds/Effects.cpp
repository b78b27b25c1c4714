/*
 * Builds a fixed table of short mono sound effects in code and saves each as a WAV file. Every
 * table row pairs a length and a peak with a function that layers synthesised tones and noise on
 * an empty track through a Stage. WriteEffects then fades the mix, scales it to the peak and saves
 * it, in that order, so the gains inside an effect set only the balance between its layers. Those
 * effects that use reverberation add it last, once all their notes are in the mix.
 */
#include "contentgen/sounds/Effects.h"

#include <functional>
#include <string>

#include "contentgen/sounds/Synth.h"

namespace contentgen::sounds {
namespace {

constexpr Track::Format kFormat{.sampleRate = 32000, .channels = 1, .loops = false};
/// The game plays a falling settler at this pitch, so those sounds are written higher to arrive in key.
constexpr double kFallPitch = 0.8;
/// A sound played at a low pitch is cut off before its end. By then it has faded.
constexpr double kFadedShare = 0.55;

using Notes = std::initializer_list<const char*>;
using Instrument = Wave (Synth::*)(double, double) const;

/// Plays one effect's notes onto its track.
struct Stage {
    Synth& synth;
    Track& track;

    // Spaces the starts by `step`, whatever the length of the notes, so neighbours may overlap; a
    // step of 0 makes a chord. `ring` goes to the instrument as its second argument: a decay time
    // for the struck ones, which render seven times as long, but the whole length for Pad.
    void Run(Instrument instrument, Notes notes, double start, double step, double ring, float gain) const {
        for (const char* note : notes) {
            track.Add(start, (synth.*instrument)(Hertz(note), ring), gain);
            start += step;
        }
    }
};

void ButtonClick(Stage stage) {
    stage.track.Add(0, stage.synth.Slide(Hertz("C5"), Hertz("G5"), 0.07));
    stage.track.Add(0, stage.synth.Marimba(Hertz("G4"), 0.018), 0.6f);
}

void Coin(Stage stage, Notes notes) {
    stage.Run(&Synth::Chime, notes, 0, 0.035, 0.035, 1);
}

void Pop(Stage stage, const char* note) {
    stage.track.Add(0, stage.synth.Slide(Hertz(note) / 2.5, Hertz(note), 0.08));
    stage.track.Add(0, stage.synth.Breath(2400, 1500, 0.001, 0.004), 0.25f);
}

void BrickHit(Stage stage) {
    stage.track.Add(0, stage.synth.Marimba(Hertz("C5"), 0.035));
    stage.track.Add(0, stage.synth.Slide(Hertz("C5"), Hertz("C4"), 0.06), 0.6f);
    stage.track.Add(0, stage.synth.Breath(2000, 1200, 0.001, 0.006), 0.5f);
}

void SeatPickup(Stage stage) {
    stage.track.Add(0, stage.synth.Slide(Hertz("G3"), Hertz("G4"), 0.11));
    stage.track.Add(0.025, stage.synth.Marimba(Hertz("C5"), 0.035), 0.55f);
}

/// A little whoop, and the plop of the landing.
void SettlerFall(Stage stage, const char* note) {
    // C5 is 523 Hz, so it is written at 654 Hz and comes out at 523 Hz when played at 0.8 of its
    // speed.
    const double hertz = Hertz(note) / kFallPitch;
    stage.track.Add(0, stage.synth.Slide(hertz * 1.5, hertz / 2, 0.07), 0.5f);
    stage.track.Add(0.035, stage.synth.Slide(hertz / 2, hertz, 0.11));
    stage.track.Add(0.04, stage.synth.Marimba(hertz, 0.05), 0.5f);
}

void BrickDisappear(Stage stage) {
    stage.track.Add(0, stage.synth.Breath(700, 3600, 0.03, 0.05), 0.9f);
    stage.track.Add(0, stage.synth.Slide(Hertz("C4"), Hertz("C3"), 0.14), 0.8f);
    stage.Run(&Synth::Marimba, {"C5", "G5", "C6", "E6"}, 0.03, 0.045, 0.09, 0.55f);
    stage.track.Reverberate(0.3f, 0.5);
}

void BoosterClick(Stage stage) {
    stage.track.Add(0, stage.synth.Slide(Hertz("G4"), Hertz("C4"), 0.12));
    stage.Run(&Synth::Chime, {"G5", "C6", "E6", "G6"}, 0.02, 0.05, 0.12, 0.45f);
    stage.track.Reverberate(0.35f, 0.6);
}

void BoosterFreeze(Stage stage) {
    stage.track.Add(0, stage.synth.Breath(5000, 1400, 0.14, 0.17), 0.7f);
    // The seventh chime starts at 0.4 s and would ring for 1.54 s, past the effect's 1.7 s; the
    // track drops the rest.
    stage.Run(&Synth::Chime, {"E7", "D7", "A6", "G6", "E6", "D6", "A5"}, 0.04, 0.06, 0.22, 0.35f);
    stage.Run(&Synth::Pad, {"A4", "E5"}, 0.1, 0, 1.0, 0.16f);
    stage.track.Reverberate(0.6f, 1.2);
}

void Success(Stage stage) {
    // Six notes 0.11 s apart end just before 0.66 s, so the high C6, the plucked chord and the
    // second bass note, at 0.33 + 0.33 s, all land together on the next beat.
    constexpr double kLanding = 0.66;
    stage.Run(&Synth::Marimba, {"G4", "C5", "E5", "G5", "E5", "G5"}, 0, 0.11, 0.14, 0.9f);
    stage.Run(&Synth::Pluck, {"C4", "G4", "C5", "E5"}, kLanding, 0.015, 0.45, 0.35f);
    stage.Run(&Synth::Marimba, {"C6"}, kLanding, 0, 0.4, 0.9f);
    stage.Run(&Synth::Bass, {"G2", "C3"}, 0.33, 0.33, 0.25, 0.45f);
    stage.Run(&Synth::Chime, {"E6", "G6", "C7", "E7"}, kLanding + 0.14, 0.07, 0.3, 0.2f);
    stage.track.Reverberate(0.45f, 1.2);
}

/// A shrug rather than a buzzer: the player is about to be asked to go on.
void Fail(Stage stage) {
    stage.Run(&Synth::Marimba, {"E5", "D5", "C5", "A4"}, 0, 0.17, 0.2, 0.9f);
    stage.Run(&Synth::Pluck, {"A3", "C4", "E4"}, 0.51, 0.025, 0.35, 0.35f);
    stage.track.Reverberate(0.4f, 1.0);
}

void LifeLost(Stage stage) {
    stage.track.Add(0, stage.synth.Breath(2600, 900, 0.002, 0.02), 0.5f);
    stage.track.Add(0, stage.synth.Slide(Hertz("G4"), Hertz("E4"), 0.26));
    // Begins 0.06 s before the first slide ends, from the pitch that one arrives at. The first is
    // nearly silent by then, so the two join as one falling line.
    stage.track.Add(0.2, stage.synth.Slide(Hertz("E4"), Hertz("A3"), 0.55));
    stage.Run(&Synth::Pluck, {"A2", "E3"}, 0.22, 0.02, 0.22, 0.3f);
    stage.track.Reverberate(0.3f, 0.8);
}

struct Effect {
    std::string name;
    // The length of the file. Notes and reverberation beyond it are lost.
    double seconds;
    /// Sounds that come in showers are quiet, so that a shower stays below full scale.
    float peak;
    std::function<void(Stage)> play;
};

std::vector<Effect> Effects() {
    return {
        {"ButtonClick", 0.14, 0.35f, ButtonClick},
        {"Coin1", 0.3, 0.14f, [](Stage stage) { Coin(stage, {"G6", "C7"}); }},
        {"Coin2", 0.3, 0.14f, [](Stage stage) { Coin(stage, {"E6", "A6"}); }},
        {"Coin3", 0.3, 0.14f, [](Stage stage) { Coin(stage, {"D6", "G6"}); }},
        {"Pop1", 0.14, 0.2f, [](Stage stage) { Pop(stage, "C5"); }},
        {"Pop2", 0.14, 0.2f, [](Stage stage) { Pop(stage, "E5"); }},
        {"Pop3", 0.14, 0.2f, [](Stage stage) { Pop(stage, "G5"); }},
        {"BrickHit", 0.25, 0.4f, BrickHit},
        {"SeatPickup", 0.25, 0.35f, SeatPickup},
        {"SettlerFall1", 0.35, 0.5f, [](Stage stage) { SettlerFall(stage, "C5"); }},
        {"SettlerFall2", 0.35, 0.5f, [](Stage stage) { SettlerFall(stage, "E5"); }},
        {"SettlerFall3", 0.35, 0.5f, [](Stage stage) { SettlerFall(stage, "G5"); }},
        {"BrickDisappear", 0.8, 0.45f, BrickDisappear},
        {"BoosterClick", 0.9, 0.45f, BoosterClick},
        {"BoosterFreeze", 1.7, 0.4f, BoosterFreeze},
        {"Success", 2.6, 0.55f, Success},
        {"Fail", 1.9, 0.45f, Fail},
        {"LifeLost", 1.3, 0.45f, LifeLost},
    };
}

}  // namespace

void WriteEffects(const std::filesystem::path& folder, unsigned seed) {
    for (const Effect& effect : Effects()) {
        // A new generator from the same seed for each effect keeps its noise independent of the
        // others, so adding or reordering rows leaves the existing sounds as they were.
        Synth synth(kFormat.sampleRate, seed);
        Track track(kFormat, effect.seconds);
        effect.play({synth, track});
        // Fades the last 55 percent: in a sound of 0.14 s the fade starts at 0.063 s.
        track.FadeOut(effect.seconds * kFadedShare);
        track.Normalize(effect.peak);
        track.Save(folder / (effect.name + ".wav"));
    }
}

}  // namespace contentgen::sounds
