/*
 * Builds buttons, the pair of pay buttons and the toggle switch from images and labels. MakeButton
 * turns an object that already has its picture into a control with click feedback; AddButton and
 * AddToggle both go through it. AddButton then derives its margins, icon and text from the height
 * of the face, so a button keeps its proportions at any size.
 */
#include "app/widgets/Buttons.h"

#include "game/ui/common/ButtonEffect.h"

namespace app {
namespace {

// Shares of a button's height.
constexpr float kLip = 0.13f;
constexpr float kSideMargin = 0.16f;
constexpr float kIconSize = 0.58f;
constexpr float kLoneIconSize = 0.68f;
constexpr float kFontSize = 0.42f;
constexpr float kGap = 0.09f;

}  // namespace

// The face is looked up on the object, so the image has to be there before this is called.
ButtonParts MakeButton(ui::Node object) {
    const ButtonParts parts{object->AddComponent<ui::Button>(), object->GetComponent<ui::Image>()};
    object->AddComponent<UI::ButtonEffect>();
    return parts;
}

ButtonParts AddButton(ui::Node parent, std::string name, const ButtonLook& look, const ui::Place& place) {
    ButtonParts parts = MakeButton(AddImage(parent, std::move(name), theme::Chrome("Button", look.tone), place));
    const float height = parts.face->Rect().Height();

    const float side = kSideMargin * height;
    const ui::Place onFace = ui::Fill({.left = side, .right = side, .bottom = kLip * height});
    // Without a label the icon stands alone and larger, without an icon the label fills the face,
    // and with both they share a row. Parts that are not made stay empty in the result.
    if (look.label.empty()) {
        // Moved up by half the lip, to the middle of the area above it: on a button 100 high, an
        // icon of 68 sits 6.5 above the centre.
        const ui::Place middle = ui::At({0, kLip * height / 2}, Vec2(kLoneIconSize * height));
        if (!look.icon.empty()) parts.icon = AddIcon(parts, look.icon, middle);
    } else if (look.icon.empty()) {
        parts.label = AddLabel(parts, "Label", look.label, kFontSize * height, onFace);
    } else {
        ui::LayoutGroup& row = AddRow(parts, "Content", kGap * height, onFace);
        parts.icon = AddIcon(row, look.icon, ui::Centered(Vec2(kIconSize * height)));
        parts.label = AddLabel(row, "Label", look.label, kFontSize * height, ui::Centered({0, height}));
    }
    return parts;
}

PayButtons AddPayButtons(ui::Node body, std::string coinButtonName, std::string_view adLabel) {
    constexpr Vec2 kSize{370, 170};
    // Two buttons of 370 and the gap of 20 need 760 of the 780 units.
    ui::LayoutGroup& row = AddRow(body, "Buttons", 20, ui::At(ui::Anchor::kBottom, {0, 124}, {780, kSize.y}));
    // The "0" is a placeholder: with an empty label AddButton would make no text for the price to
    // go into later. The braces fix the order, so the coin button comes first in the row.
    return {AddButton(row, std::move(coinButtonName), {Tone::Green, "Coin", "0"}, ui::Centered(kSize)),
            AddButton(row, "rwAdsButton", {Tone::Orange, "Ad", adLabel}, ui::Centered(kSize))};
}

Norviks::Runtime::UI::ToggleButton& AddToggle(ui::Node parent, std::string name, const ui::Place& place) {
    using Norviks::Runtime::UI::ToggleButton;
    ui::Image& picture = AddImage(parent, std::move(name), theme::Chrome("SwitchOff"), place);
    auto& toggle = picture.Object().AddComponent<ToggleButton>();
    toggle.icon = picture;
    toggle.iconOn = theme::Chrome("SwitchOn");
    // The picture was made with the "off" sprite, which is kept here for switching back.
    toggle.iconOff = picture.sprite;
    MakeButton(picture).OnClick(toggle, &ToggleButton::OnClick);
    return toggle;
}

}  // namespace app
