#pragma once

#include <string>
#include <string_view>

#include "app/widgets/Buttons.h"
#include "framework/ui/effects/UIPanelEffect.h"

namespace app {

/// A dimmed screen that swallows taps, with a panel that springs in. It starts inactive.
struct Overlay {
    Ref<SceneObject> root;
    Ref<Norviks::Runtime::UI::UIPanelEffect> effect;
    /// The dimming; a `ui::Button` added to it hears the taps beside the card.
    Ref<ui::Image> blocker;
    /// Covers the screen, and scales with the effect.
    Ref<ui::Rect> panel;
};

struct CardLook {
    std::string_view title;
    /// Of the cream inside; the frame and the ribbon add to it.
    Vec2 size{800, 800};
    Tone ribbon = Tone::Orange;
    Tone frame = Tone::Blue;
    /// Of the cream's centre, from the parent's.
    Vec2 position{0, -30};
};

/// A cream card in a frame, under a ribbon.
struct Card {
    Ref<ui::Rect> frame;
    /// The cream inside. The ribbon covers none of it.
    Ref<ui::Rect> body;
    Ref<ui::Text> title;
};

struct Popup : Overlay, Card {};

Overlay AddOverlay(ui::Node parent, std::string name);
Card AddCard(ui::Node parent, std::string name, const CardLook& look);

/// An overlay with one card. Name it after the class that goes on its `root`.
Popup AddPopup(ui::Node parent, std::string name, const CardLook& look);

/// A ribbon with folded tails. Gives its title, whose parent is the ribbon.
ui::Text& AddRibbon(ui::Node parent, std::string name, Tone tone, std::string_view title, const ui::Place& place);

/// The red cross on a card's top right corner.
ButtonParts AddCloseButton(const Card& card, std::string name = "Close");

}  // namespace app
