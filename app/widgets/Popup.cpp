/*
 * Builds popups out of an overlay and a card. The overlay dims the window and holds a panel that
 * the show effect drives; the card is a framed picture with a ribbon and an empty body for the
 * caller to fill. AddPopup puts the card inside the overlay's panel, so that the effect applies to
 * it while the dimming layer stays outside.
 */
#include "app/widgets/Popup.h"

#include <algorithm>

#include "engine/ui/CanvasGroup.h"

namespace app {
namespace {

constexpr float kShowSeconds = 0.28f;

/// From the cream to the edges of the frame's picture, with room for the ribbon on top.
constexpr ui::Insets kFrame{.left = 36, .top = 112, .right = 36, .bottom = 65};
constexpr float kRibbonHeight = 200;
constexpr float kWidestRibbon = 860;

}  // namespace

Overlay AddOverlay(ui::Node parent, std::string name) {
    // The overlay is created inactive and stays unseen until something activates its root.
    SceneObject& root = Hidden(ui::AddRect(parent, std::move(name))).Object();
    // Added before the panel, so that it lies behind the panel's content.
    ui::Image& blocker = AddImage(root, "Blocker", {}, ui::Fill(), theme::kDim);
    blocker.spansWindow = true;
    blocker.Object().AddComponent<ui::Blocker>();

    root.AddComponent<ui::CanvasGroup>();
    auto& effect = root.AddComponent<Norviks::Runtime::UI::UIPanelEffect>();
    effect.panel = ui::AddRect(root, "Panel");
    effect.duration = kShowSeconds;
    return {root, effect, blocker, effect.panel};
}

Card AddCard(ui::Node parent, std::string name, const CardLook& look) {
    // The look gives the size and position of the cream body, and the frame is built outwards from
    // it. A body of 800 by 1000 needs a frame of 872 by 1177. As the top margin is 47 larger than
    // the bottom one, the frame's centre shifts by 23.5 to keep the body itself at
    // `look.position`.
    const ui::Place place =
        ui::At(look.position + (kFrame.Far() - kFrame.Near()) / 2.0f, look.size + kFrame.Near() + kFrame.Far());
    ui::Image& frame = AddImage(parent, std::move(name), theme::Chrome("Card", look.frame), place);
    frame.Object().AddComponent<ui::Blocker>();

    // The ribbon is 20 wider than the body until it reaches its limit: a body of 700 gets 720, and
    // from 840 on it stays at 860.
    const Vec2 ribbonSize(std::min(look.size.x + 20, kWidestRibbon), kRibbonHeight);
    ui::Text& title =
        AddRibbon(frame, "Ribbon", look.ribbon, look.title, ui::At(ui::Anchor::kTop, {0, -8}, ribbonSize));
    return {frame.Rect(), ui::AddRect(frame, "Body", ui::Fill(kFrame)), title};
}

Popup AddPopup(ui::Node parent, std::string name, const CardLook& look) {
    const Overlay overlay = AddOverlay(parent, std::move(name));
    return {overlay, AddCard(overlay.panel, "Card", look)};
}

ui::Text& AddRibbon(ui::Node parent, std::string name, Tone tone, std::string_view title, const ui::Place& place) {
    ui::Image& ribbon = AddImage(parent, std::move(name), theme::Chrome("Ribbon", tone), place);
    const float height = ribbon.Rect().Height();
    // Keeps the title off the ribbon's ends and lower edge. At a height of 200 that is 104 at each
    // side and 44 below, with text of size 84.
    const ui::Insets band{.left = height * 0.52f, .right = height * 0.52f, .bottom = height * 0.22f};
    return AddLabel(ribbon, "Title", title, height * 0.42f, ui::Fill(band));
}

ButtonParts AddCloseButton(const Card& card, std::string name) {
    // Placed against the frame's corner, not the body's, so it leaves the body free for content.
    const ui::Place corner = ui::At(ui::Anchor::kTopRight, {-28, -14}, {116, 116});
    return AddButton(card.frame, std::move(name), {Tone::Red, "Close"}, corner);
}

}  // namespace app
