/*
 * Adds motion and particles to UI objects. PopIn, SlideIn and Pulse attach a framework component
 * and set its timing, while AddRays starts an endless tween. The sparkles and confetti are made by
 * MakeParticles, which pairs a particle system with an image that shows it inside the layout.
 * AddPrize combines several of these into one decorated icon.
 */
#include "app/widgets/Flourishes.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/ParticleImage.h"
#include "framework/ui/effects/UIHidableToEdge.h"
#include "framework/ui/widgets/Jiggle.h"

namespace app {
namespace {

using render::ParticleSystem;

// One full turn, which makes 20 degrees a second.
constexpr float kRaysTurnSeconds = 18;
constexpr Color kSparkleColor = Color::Rgb(0xFFF3A0);
constexpr std::uint32_t kConfettiColors[] = {0xEE3B4B, 0xFFD12E, 0x45CFF5, 0xFF86C8, 0xA6E22E, 0xFF8624, 0xA965F0};

}  // namespace

Norviks::Runtime::UI::UIZoom& PopIn(ui::Node object, float delay) {
    auto& zoom = object->AddComponent<Norviks::Runtime::UI::UIZoom>();
    zoom.useCustomCurve = true;
    zoom.duration = 0.35f;
    zoom.closeDuration = 0.15f;
    zoom.delay = delay;
    return zoom;
}

void SlideIn(ui::Rect& bar, Vec2 offset) {
    auto& slide = bar.Object().AddComponent<Norviks::Runtime::UI::UIHidableToEdge>();
    // The bar's current position counts as the shown one, so it has to be placed before this call.
    // With an offset of (0, 200) it hides 200 units further along y.
    slide.shownPosition = bar.AnchoredPosition();
    slide.hiddenPosition = slide.shownPosition + offset;
    slide.duration = 0.3f;
}

void Pulse(ui::Node object, float strength) {
    object->AddComponent<Norviks::Runtime::UI::Jiggle>().SetJiggleParameters(strength, 0.8f);
}

ui::Image& AddRays(ui::Node parent, const ui::Place& place, Color color) {
    ui::Image& rays = AddImage(parent, "Rays", theme::Icon("Rays"), place, color);
    // A full turn ends in the orientation it began with, so the loop has no visible seam, and
    // linear easing keeps the speed even across it. Since -360 degrees equals no turn at all as an
    // orientation, the angle has to be taken literally.
    tween::LocalRotate(rays.Object(), {0, 0, -360}, kRaysTurnSeconds, tween::Turn::Literal)
        .Ease(Ease::Linear)
        .Loops(tween::kForever);
    return rays;
}

ui::Image& AddPrize(ui::Node parent, std::string_view icon, Vec2 position, float size) {
    // The bare rect carries the zoom, so that the rays, icon and twinkles inside it spring up
    // together.
    ui::Rect& prize = ui::AddRect(parent, "Prize", ui::At(position, Vec2(size)));
    PopIn(prize, 0.1f);
    // A negative inset reaches outwards: for a prize of size 300 the rays extend 96 beyond each
    // side and are 492 across. They are added before the icon in order to lie behind it.
    AddRays(prize, ui::Inset(-size * 0.32f));
    ui::Image& picture = AddImage(prize, "Icon", theme::Icon(icon));
    AddTwinkles(prize, ui::Centered({}), size * 0.75f);
    return picture;
}

ParticleSystem& MakeParticles(ui::Node object, ui::Sprite sprite, ParticleSystem::Settings settings) {
    // Callers may pass a plain child object, as AddConfetti does, which has no rect yet.
    object->GetOrAddComponent<ui::Rect>();
    // Overrides whatever shape the caller's settings hold, so the radius in them is that of an
    // upright ring.
    settings.shape = ParticleSystem::Shape::UprightRing;
    auto& image = object->AddComponent<ui::ParticleImage>();
    image.sprite = std::move(sprite);
    image.system = object->AddComponent<ParticleSystem>(std::move(settings));
    return *image.system;
}

ParticleSystem& MakeSparkleBurst(ui::Node object, float reach) {
    // The ring's radius, the speeds and the sizes scale with `reach`, while the times do not. At
    // 160 the ring starts with a radius of 40, speeds of 320 to 720 and sizes of 35 to 72. A
    // sparkle grows to full size in the first quarter of its life and then shrinks to nothing.
    return MakeParticles(object, theme::Icon("Sparkle"),
                         {.duration = 0.1f,
                          .burst = 16,
                          .radius = {reach * 0.25f},
                          .lifetime = {0.5f, 0.9f},
                          .speed = {reach * 2, reach * 4.5f},
                          .size = {reach * 0.22f, reach * 0.45f},
                          .spin = {-120, 120},
                          .startColor = kSparkleColor,
                          .drag = 4,
                          .sizeOverLife = {{0, 0.4f}, {0.25f, 1}, {1, 0}}});
}

ParticleSystem& AddTwinkles(ui::Node parent, const ui::Place& place, float radius) {
    // Six new sparkles a second that live about one second keep roughly six in view. They start in
    // the outer part of the circle, from 0.55 of the radius outwards, which leaves the middle
    // clear for an icon.
    return MakeParticles(ui::AddRect(parent, "Twinkles", place), theme::Icon("Sparkle"),
                         {.loops = true,
                          .rate = 6,
                          .radius = {radius * 0.55f, radius},
                          .lifetime = {0.7f, 1.2f},
                          .speed = {8, 24},
                          .size = {36, 72},
                          .spin = {-50, 50},
                          .startColor = kSparkleColor,
                          .sizeOverLife = {{0, 0}, {0.4f, 1}, {1, 0}}});
}

SceneObject& AddConfetti(ui::Node parent, const ui::Place& place) {
    SceneObject& confetti = ui::AddRect(parent, "Confetti", place).Object();
    // Each colour needs a system of its own, because the start colour belongs to the settings of
    // the whole system.
    for (const std::uint32_t color : kConfettiColors) {
        MakeParticles(confetti.AddChild("Colour"), theme::Chrome("Confetto"),
                      {.duration = 1.2f,
                       .burst = 12,
                       .rate = 6,
                       .radius = {0, 120},
                       .lifetime = {2.6f, 4.2f},
                       .speed = {500, 2300},
                       .size = {24, 40},
                       .roll = {0, 360},
                       .spin = {-420, 420},
                       .startColor = Color::Rgb(color),
                       .gravity = {0, -760, 0},
                       .drag = 2.6f,
                       .alphaOverLife = {{0.8f, 1}, {1, 0}}});
    }
    return confetti;
}

}  // namespace app
