/*
 * Builds the two popups that mark a season's start and its end. AddAnnouncement makes the part
 * they share, and each builder then puts its game component on the popup's root, hands it the menu
 * objects and adds one button. The component comes before the button, because the click is bound
 * to that very object.
 */
#include "app/season/SeasonPopups.h"

#include "app/widgets/Widgets.h"
#include "game/ui/common/UniversalUI.h"

namespace app {
namespace {

// The button's centre is 116 above the body's foot, so it spans 34 to 198 and stays under the
// text, which ends at 220.
const ui::Place kButtonPlace = ui::At(ui::Anchor::kBottom, {0, 116}, {480, 164});

/// A prize in rays of light, over a sentence.
Popup AddAnnouncement(UI::MenuUI& menu, std::string name, std::string_view title, std::string_view prize,
                      std::string_view text) {
    const Popup popup =
        AddPopup(menu.universalUI, std::move(name), {.title = title, .size = {800, 860}, .frame = Tone::Purple});
    // Rays, stars, prize and twinkles are all placed from this point, so moving it moves the whole
    // picture. The text's top inset of 430 is separate and has to follow by hand.
    const Vec2 middle(0, -230);
    AddRays(popup.body, ui::At(ui::Anchor::kTop, middle, {560, 560}));
    AddIcon(popup.body, "Star", ui::At(ui::Anchor::kTop, middle + Vec2(-250, -50), {130, 130}))
        .Object()
        .SetLocalEulerAngles({0, 0, 16});
    AddIcon(popup.body, "Star", ui::At(ui::Anchor::kTop, middle + Vec2(250, -50), {130, 130}))
        .Object()
        .SetLocalEulerAngles({0, 0, -16});
    // Added after the rays and stars, so that the prize lies over them.
    Pulse(AddIcon(popup.body, prize, ui::At(ui::Anchor::kTop, middle, {330, 330})));
    AddTwinkles(popup.body, ui::At(ui::Anchor::kTop, middle, {}), 250);
    AddBodyText(popup.body, "Text", text, 50, ui::Fill({.left = 50, .top = 430, .right = 50, .bottom = 220}));
    return popup;
}

}  // namespace

UI::LunetStartPopup& AddSeasonStartPopup(UI::MenuUI& menu, UI::Lunet& lunet) {
    const Popup popup = AddAnnouncement(menu, "LunetStartPopup", "New Season!", "ChestGold",
                                        "Win levels, collect stars\nand unlock great rewards!");
    auto& start = popup.root->AddComponent<UI::LunetStartPopup>();
    start.universalUI = menu.universalUI;
    start.menuUI = menu;
    // Only the start popup needs the season's panel, as its button leads on into the season.
    start.lunet = lunet;
    AddButton(popup.body, "StartTheLunet", {.label = "Start"}, kButtonPlace)
        .OnClick(start, &UI::LunetStartPopup::StartTheLunet);
    return start;
}

UI::LunetEndPopup& AddSeasonEndPopup(UI::MenuUI& menu) {
    const Popup popup = AddAnnouncement(menu, "LunetEndPopup", "Season Over", "Trophy",
                                        "Well played! Any reward\nyou left behind is yours.");
    auto& end = popup.root->AddComponent<UI::LunetEndPopup>();
    end.universalUI = menu.universalUI;
    end.menuUI = menu;
    AddButton(popup.body, "OnContinue", {.label = "Continue"}, kButtonPlace)
        .OnClick(end, &UI::LunetEndPopup::OnContinue);
    return end;
}

}  // namespace app
