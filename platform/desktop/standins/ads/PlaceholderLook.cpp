/*
 * Builds the placeholder ads out of canvases, pictures and texts, and fills in the references
 * through which `AdCard` later drives its own widgets. `CreateAdCard` lays out the parts that both
 * kinds of card share, then adds the countdown for a rewarded one. `ShowRewardEarned` restyles
 * that same card once it has been watched. A banner gets a separate canvas, which its owner
 * switches on and off.
 */
#include "platform/desktop/standins/ads/PlaceholderLook.h"

#include "engine/ui/Canvas.h"

namespace platform::desktop {
namespace {

// The card's order is the higher one, so a full-screen ad covers a banner that is up.
constexpr int kBannerOrder = 1000;
constexpr int kCardOrder = 3000;
/// The game keeps this much of its screen free for a banner.
constexpr float kBannerHeight = 157;

constexpr Color kNavy = Color::Rgb(0x1A1D54);
constexpr Color kDusk = Color::Rgb(0x33388C);
constexpr Color kInk = Color::Rgb(0x5A4784);
constexpr Color kMist = Color::Rgb(0xB9C0F5);

SceneObject& CreateOverlay(std::string name, int sortOrder) {
    SceneObject& overlay = ui::CreateCanvas(std::move(name), sortOrder).Object();
    // Without this a scene load would take the ad away while its owner still refers to it.
    overlay.MakePersistent();
    return overlay;
}

ui::Image& AddPicture(ui::Node parent, std::string name, std::string art, const ui::Place& place) {
    auto& picture = ui::Add<ui::Image>(parent, std::move(name), place);
    picture.sprite = ui::Sprite(std::move(art));
    return picture;
}

/// A dark ground that swallows taps.
ui::Image& AddGround(ui::Node parent, const ui::Place& place) {
    auto& ground = ui::Add<ui::Image>(parent, "Ground", place);
    ground.color = kDusk;
    ground.bottomColor = kNavy;
    ground.spansWindow = true;
    // The blocker keeps taps on the ad from reaching the game beneath it.
    ground.Object().AddComponent<ui::Blocker>();
    return ground;
}

ui::Text& AddWords(ui::Node parent, std::string name, std::string_view words, float size, Color color,
                   const ui::Place& place) {
    auto& text = ui::Add<ui::Text>(parent, std::move(name), place);
    text.SetText(words);
    text.fontSize = size;
    text.color = color;
    // Only white words get the navy outline; the ink and mist ones are drawn plain.
    if (color == kWhite) text.outline = {kNavy, 0.1f, 0.05f};
    return text;
}

void AddEmblem(ui::Node parent, Vec2 position, float size) {
    ui::Image& disc = AddPicture(parent, "Emblem", "Art/Ui/BadgeOrange", ui::At(position, Vec2(size)));
    // The icon's margin grows with the disc: 54 for the card's emblem of 270, and 22.4 for the
    // banner's of 112.
    AddPicture(disc, "Icon", "Art/Icons/Ad", ui::Inset(size * 0.2f));
}

void AddCountDown(AdCard& card, ui::Node sheet) {
    card.statusText = AddWords(sheet, "statusText", "", 56, kInk, ui::At({0, -215}, {680, 80}));
    ui::Image& track = AddPicture(sheet, "Track", "Art/Ui/Track", ui::At({0, -305}, {640, 64}));
    // The bar is a child of the track, inset by a few units so that the track's rim shows around
    // it.
    card.progress = AddPicture(track, "progress", "Art/Ui/FillOrange", ui::Fill({7, 7, 7, 9}));
}

// Needs `AddCloseButton` to have run, as it writes through the face and label set there.
void DressCloseButton(AdCard& card, std::string_view label, std::string art) {
    card.closeFace->sprite = ui::Sprite(std::move(art));
    card.closeLabel->SetText(label);
}

void AddCloseButton(AdCard& card, const ui::Place& place) {
    // The face and label start out empty, and `DressCloseButton` gives them their look once the
    // kind of card is known.
    card.closeFace = AddPicture(card, "closeAd", "", place);
    card.closeAd = card.closeFace->Object().AddComponent<ui::Button>();
    card.closeLabel = AddWords(card.closeFace, "Label", "", 68, kWhite, ui::Fill({30, 0, 30, 18}));
}

}  // namespace

AdCard& CreateAdCard(bool isRewarded) {
    auto& card = CreateOverlay("AdCard", kCardOrder).AddComponent<AdCard>();
    AddGround(card, ui::Fill());

    // The 200 extra units of a rewarded card make room for the status line and the bar under the
    // note.
    const float height = isRewarded ? 900 : 700;
    // Parts of the sheet are placed from its top edge, so they keep their distance from it at
    // either height. The emblem sits at 160 on a rewarded card, where top is 450, and at 60 on the
    // other, where it is 350.
    const float top = height / 2;
    ui::Image& sheet = AddPicture(card, "Sheet", "Art/Ui/CardOrange", ui::At({0, 110}, {880, height}));
    ui::Image& ribbon = AddPicture(sheet, "Ribbon", "Art/Ui/RibbonBlue", ui::At({0, top - 8}, {830, 200}));
    AddWords(ribbon, "Title", "Advertisement", 80, kWhite, ui::Fill({.left = 104, .right = 104, .bottom = 44}));
    AddEmblem(sheet, {0, top - 290}, 270);
    AddWords(sheet, "Note", "This is a placeholder.\nNo real ad is shown.", 48, kInk,
             ui::At({0, top - 520}, {740, 130}));
    // The button hangs from the card, not the sheet, so the sheet's own offset of 110 does not
    // move it. It sits at -490 on a rewarded card and at -390 on the other.
    AddCloseButton(card, ui::At({0, -top - 40}, {440, 160}));

    if (isRewarded) {
        AddCountDown(card, sheet);
        DressCloseButton(card, "Skip", "Art/Ui/ButtonRed");
    } else {
        DressCloseButton(card, "Close", "Art/Ui/ButtonGreen");
    }
    return card;
}

void ShowRewardEarned(AdCard& card) {
    // Valid for a rewarded card only: the other kind has no status text or bar to write to.
    card.statusText->SetText("Reward earned!");
    card.progress->sprite = ui::Sprite("Art/Ui/FillGreen");
    card.progress->fillAmount = 1;
    DressCloseButton(card, "Close", "Art/Ui/ButtonGreen");
}

SceneObject& CreateBannerStrip() {
    SceneObject& strip = CreateOverlay("AdBanner", kBannerOrder);
    // Words and emblem are children of the band, so their positions are relative to it and not to
    // the whole screen.
    ui::Image& ground = AddGround(strip, ui::BottomBand(kBannerHeight));
    AddEmblem(ground, {-260, 0}, 112);
    AddWords(ground, "Title", "Advertisement", 50, kWhite, ui::At({110, 24}, {560, 70})).align = ui::Anchor::kLeft;
    AddWords(ground, "Note", "This banner is a placeholder.", 34, kMist, ui::At({114, -34}, {560, 50})).align =
        ui::Anchor::kLeft;
    return strip;
}

}  // namespace platform::desktop
