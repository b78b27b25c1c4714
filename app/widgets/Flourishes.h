#pragma once

#include <string>

#include "app/widgets/Basics.h"
#include "engine/render/ParticleSystem.h"
#include "framework/ui/effects/UIZoom.h"

/// Movement and sparkle for UI objects.
namespace app {

/// Lets an object spring up from nothing whenever it is shown, and shrink away when closed.
Norviks::Runtime::UI::UIZoom& PopIn(ui::Node object, float delay = 0);

/// Lets a bar slide in from `offset` away whenever it is shown, and back there when closed.
void SlideIn(ui::Rect& bar, Vec2 offset);

/// Lets an object breathe, to draw the eye.
void Pulse(ui::Node object, float strength = 0.06f);

/// Slowly turning rays of light, to stand behind a prize.
ui::Image& AddRays(ui::Node parent, const ui::Place& place, Color color = theme::kGold);

/// An icon in turning rays and twinkles, which springs up just after its card. Gives the icon.
ui::Image& AddPrize(ui::Node parent, std::string_view icon, Vec2 position, float size);

/// Particles that show as `sprite`, played when `object` is activated. Lengths are layout units.
render::ParticleSystem& MakeParticles(ui::Node object, ui::Sprite sprite, render::ParticleSystem::Settings settings);

/// One ring of golden sparkles that flies out about `reach` units.
render::ParticleSystem& MakeSparkleBurst(ui::Node object, float reach = 160);

/// Sparkles that keep twinkling within `radius` of a place.
render::ParticleSystem& AddTwinkles(ui::Node parent, const ui::Place& place, float radius);

/// Bursts of confetti in all colours, played when the parent is activated.
SceneObject& AddConfetti(ui::Node parent, const ui::Place& place);

}  // namespace app
