/*
 * Fills a box with the sprite, caption and number of a coming level while it is hidden for 0.3
 * seconds.
 */
#include "game/ui/home/LevelTreeLevelBox.h"

#include "engine/tasks/Waits.h"

namespace Corvane::Quarrow::Scripts::UI {
namespace {

constexpr float kReappearDelay = 0.3f;

}  // namespace

void LevelTreeLevelBox::SetVisual(Hardness hardness, int level, int fontSize) {
    const auto show = [&](const ui::Sprite& sprite, Ref<ui::Text> text, std::string_view caption) {
        boxImage->sprite = sprite;
        // Level 14 at Hard reads "Hard" over 15; adding in 64 bits keeps the largest int from
        // overflowing.
        text->SetText(fmt::format("{}\n<size={}>{}", caption, fontSize, std::int64_t{level} + 1));
        // The three texts share one box, so the two that do not match are switched off.
        for (Ref<ui::Text> each : {levelTextNormal, levelTextHard, levelTextSuperHard})
            each->Object().SetActive(each == text);
    };
    Object().SetActive(false);
    switch (hardness) {
        case Hardness::Normal: show(normalBoxSprite, levelTextNormal, "Level"); break;
        case Hardness::Hard: show(hardBoxSprite, levelTextHard, "Hard"); break;
        case Hardness::Superhard: show(superHardBoxSprite, levelTextSuperHard, "Super Hard"); break;
    }
    After(this, kReappearDelay, [this] { Object().SetActive(true); });
}

}  // namespace Corvane::Quarrow::Scripts::UI
