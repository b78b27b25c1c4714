/*
 * Draws the game's name letter by letter over rays and mascots. Each letter is placed and tilted
 * on an arch and then bobs a little later than the one before, which makes a wave run through the
 * word.
 */
#include "app/loading/Logo.h"

#include "app/widgets/Widgets.h"
#include "engine/tween/Tweens.h"

namespace app {
namespace {

struct Letter {
    const char* glyph;
    float x;
    float fontSize;
    std::uint32_t color;
};

constexpr std::array<Letter, 7> kLetters{{
    {"Q", -378, 245, 0xFFD12E},
    {"u", -216, 218, 0xFF8624},
    {"a", -86, 218, 0xFF5A68},
    {"r", 26, 218, 0xFF86C8},
    {"r", 120, 218, 0xB57BFF},
    {"o", 226, 218, 0x45CFF5},
    {"w", 372, 218, 0xA6E22E},
}};

/// The word is bent like a rainbow: this far down at its ends, whose letters lean outward.
constexpr float kArchDrop = 46;
constexpr float kArchLean = 9;
constexpr float kHalfWord = 400;

constexpr float kBobHeight = 16;
constexpr float kBobSeconds = 0.6f;
constexpr float kWaveStep = 0.11f;

void Bob(ui::Node element, float delay) {
    // The goal is taken from the current height, so an element has to be in its place before this
    // call.
    tween::LocalMoveY(*element, element->LocalPosition().y + kBobHeight, kBobSeconds)
        .Ease(Ease::InOutSine)
        .Delay(delay)
        .Loops(tween::kForever, tween::Loop::Yoyo);
}

void AddLetter(ui::Node word, const Letter& letter, float delay) {
    // Runs from about -1 to 1 across the word. The Q at -378 gets -0.945, so it sinks by about 41
    // units and turns by about 8.5 degrees to the left.
    const float side = letter.x / kHalfWord;
    const Vec2 position{letter.x, -kArchDrop * side * side};
    ui::Text& text = AddLabel(word, letter.glyph, letter.glyph, letter.fontSize, ui::At(position, {360, 420}));
    text.color = Color::Rgb(letter.color);
    text.outline.width = 0.075f;
    text.outline.drop = 0.07f;
    text.Object().SetLocalEulerAngles({0, 0, -kArchLean * side});
    Bob(text, delay);
}

}  // namespace

ui::Rect& AddLogo(ui::Node parent, Vec2 position) {
    ui::Rect& logo = ui::AddRect(parent, "Logo", ui::At(position, {}));

    AddRays(logo, ui::At({0, 120}, {1300, 1300}), kWhite.WithAlpha(0.35f));
    Bob(AddIcon(logo, "Mascots", ui::At({0, 230}, {736, 460})), kBobSeconds / 2);
    float delay = 0;
    // The delay grows before it is passed on: 0.11 seconds for the first letter, 0.77 for the
    // seventh.
    for (const Letter& letter : kLetters) AddLetter(logo, letter, delay += kWaveStep);
    return logo;
}

}  // namespace app
