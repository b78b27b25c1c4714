/*
 * Builds the bar at the top of a level and the frost effect for a frozen countdown. AddTopBar
 * creates the bar first, since the level label, the countdown and the buttons hang on hud.topBox.
 * The builders read the sprites topSpriteNormal and timeBgNormal from the GameplayUI, so these
 * must be set before. Backgrounds, fills and button faces are stored back there, so that their
 * look can change later.
 */
#include "app/hud/TopBar.h"

#include "app/widgets/Widgets.h"

namespace app {
namespace {

constexpr float kBarHeight = 230;
constexpr float kRowY = -104;
constexpr Vec2 kButtonSize{124, 130};
constexpr Color kFrostColor = Color::Rgb(0xA8E2FF);
constexpr float kFrostHeight = 430;

void AddLevelLabel(UI::GameplayUI& hud) {
    ui::Image& plate =
        AddImage(hud.topBox, "Level", hud.timeBgNormal, ui::At(ui::Anchor::kTopLeft, {128, kRowY}, {196, 152}));
    hud.timeBg1 = plate;
    hud.levelText = AddLabel(plate, "levelText", "", 40, ui::Fill({.left = 16, .top = 8, .right = 16, .bottom = 8}));
}

void AddCountdown(UI::GameplayUI& hud) {
    hud.timerBox = ui::AddRect(hud.topBox, "timerBox", ui::At(ui::Anchor::kTop, {-18, kRowY}, {430, 104})).Object();
    ui::Image& track = AddImage(hud.timerBox, "Track", hud.timeBgNormal);
    hud.timeBg2 = track;

    const ui::Place inside = ui::Fill({.left = 30, .top = 11, .right = 11, .bottom = 15});
    hud.timerFillImage = AddImage(track, "timerFillImage", theme::Chrome("FillSky"), inside);
    // It lies exactly over the normal fill, so that a freeze can swap one for the other without a
    // jump.
    hud.timerFreezeFillImage = Hidden(AddImage(track, "timerFreezeFillImage", theme::Chrome("FillIce"), inside));
    hud.levelTimerText = AddLabel(track, "levelTimerText", "", 68, ui::Fill({.left = 84, .bottom = 2}));
    AddIcon(track, "Clock", ui::At(ui::Anchor::kLeft, {30, 8}, {146, 146}));

    // The seconds of a freeze take the place of the clock's face.
    const ui::Place face = ui::At(ui::Anchor::kLeft, {30, -2}, {128, 128});
    ui::Image& badge = Hidden(AddImage(track, "levelTimerFreezeText", theme::Chrome("Badge", Tone::Blue), face));
    // The text sits on the badge's own object, so hiding that object hides both. It does not come
    // from AddLabel, hence the font size and outline set by hand.
    hud.levelTimerFreezeText = badge.Object().AddComponent<ui::Text>();
    hud.levelTimerFreezeText->fontSize = 62;
    hud.levelTimerFreezeText->outline = theme::kOutline;
    PopIn(badge);
}

ButtonParts AddBarButton(UI::GameplayUI& hud, std::string name, std::string_view icon, float x) {
    const ButtonParts button = AddButton(hud.topBox, std::move(name), {Tone::Blue, icon},
                                         ui::At(ui::Anchor::kTopRight, {x, kRowY}, kButtonSize));
    hud.barButtonBgs.push_back(button.face);
    PopIn(button).startScale = Vec3(0.5f);
    return button;
}

/// A band that hangs from the top or, upside down, stands on the bottom, and thins out toward the board.
void AddFrostBand(ui::Node parent, ui::Place place, float scaleY) {
    // Both bands hang from their top edge. For the bottom band this alone would put it below the
    // screen's edge; the vertical scale of -1 mirrors it around that edge, so it stands up into
    // view with its clear side toward the board.
    place.pivot = ui::Anchor::kTop;
    ui::Image& band = AddImage(parent, "Frost", {}, place, kFrostColor);
    band.bottomColor = kFrostColor.WithAlpha(0);
    band.spansWindow = true;
    band.Object().SetLocalScale({1, scaleY, 1});
}

}  // namespace

void AddTopBar(UI::GameplayUI& hud) {
    hud.topBg = AddImage(hud, "topBox", hud.topSpriteNormal, ui::TopBand(kBarHeight));
    hud.topBg->spansWindow = true;
    hud.topBox = hud.topBg->Object();
    // Starts a full bar height higher, and so out of sight.
    SlideIn(hud.topBg->Rect(), {0, kBarHeight});

    AddLevelLabel(hud);
    AddCountdown(hud);
    // The x offsets -234 and -92 are 142 apart; with a width of 124 that leaves a gap of 18
    // between the two buttons.
    hud.replayButton =
        AddBarButton(hud, "replayButton", "Replay", -234).OnClick(hud, &UI::GameplayUI::RestartLevel, false);
    hud.settingButton = AddBarButton(hud, "settingButton", "Gear", -92).OnClick(hud, &UI::GameplayUI::OpenSetting);
}

void AddFrost(UI::GameplayUI& hud) {
    hud.freezeEffect = Hidden(ui::AddRect(hud, "freezeEffect")).Object();
    AddFrostBand(hud.freezeEffect, ui::TopBand(kFrostHeight), 1);
    AddFrostBand(hud.freezeEffect, ui::BottomBand(kFrostHeight), -1);

    ui::Rect& snow = ui::AddRect(hud.freezeEffect, "Snow", ui::Centered({}));
    // At 9 flakes a second and 1.6 to 2.4 seconds of life, about 18 are in the air at once. A
    // flake grows in the first 30 percent of its life and shrinks in the last 30.
    MakeParticles(snow, theme::Icon("Freezer"),
                  {.loops = true,
                   .rate = 9,
                   .radius = {540, 760},
                   .lifetime = {1.6f, 2.4f},
                   .speed = {0, 20},
                   .size = {48, 96},
                   .spin = {-60, 60},
                   .gravity = {0, -50, 0},
                   .sizeOverLife = {{0, 0}, {0.3f, 1}, {0.7f, 1}, {1, 0}}});

    hud.freezeEffect->AddComponent<ui::CanvasGroup>();
    hud.freezeEffect->AddComponent<Norviks::Runtime::UI::UIPanelEffect>().panel = snow;
}

}  // namespace app
