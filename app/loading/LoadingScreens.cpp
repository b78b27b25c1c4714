/*
 * Builds the loading screen, the cover that continues it in the game scene, and the curtain.
 * AddBackstage gives the first two the same navy ground with hopping settlers, so that going from
 * one to the other shows no break. AddBlocks gives the loading screen and the curtain a
 * TransitionBackdrop with a content object, and what belongs on the backdrop is placed in that
 * object. On the loading screen the splash shows first, while the loading element waits inactive.
 */
#include "app/loading/LoadingScreens.h"

#include "app/loading/Logo.h"
#include "app/scenes/SortOrder.h"
#include "app/widgets/Widgets.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "game/flow/loading/LoadingParade.h"
#include "game/ui/effects/Hop.h"

namespace app {
namespace {

constexpr Color kSkyTop = Color::Rgb(0x7480EA);
constexpr Color kSkyBottom = Color::Rgb(0x474FC2);

constexpr float kPopSeconds = 0.35f;

constexpr int kParadeCells = 6;
constexpr float kParadeCell = 140;

/// Three settlers who hop in turn, wherever there is nothing else to look at.
void AddHoppers(ui::Node parent) {
    constexpr float kSize = 230;
    constexpr float kStagger = 0.2f;
    float slot = -1;
    for (const char* picture : {"Art/Loading/SettlerRed", "Art/Loading/Settler", "Art/Loading/SettlerBlue"}) {
        ui::Rect& spot = ui::AddRect(parent, "Spot", ui::At({slot * kSize, -kSize / 2}, {}));
        // Flattened to 150 by 45 units. It belongs to the spot and not to the settler, so it stays
        // on the ground during a hop.
        AddImage(spot, "Shadow", theme::Chrome("Circle"), ui::At({0, 12}, {150, 150}), kBlack.WithAlpha(0.2f))
            .Object()
            .SetLocalScale({1, 0.3f, 1});
        ui::Image& settler =
            AddImage(spot, "Settler", ui::Sprite(picture), {.pivot = ui::Anchor::kBottom, .size = Vec2(kSize)});
        // The slots -1, 0 and 1 give leads of 0.2, 0 and -0.2. The increment comes with the last
        // use, so a spot and its settler share one slot.
        settler.Object().AddComponent<UI::Hop>().lead = -kStagger * slot++;
    }
}

void AddBackstage(ui::Node canvas) {
    AddBackdrop(canvas, theme::kNavy, theme::kNavy);
    AddHoppers(canvas);
}

TransitionBackdrop& AddBlocks(ui::Node canvas) {
    auto& backdrop = ui::Add<TransitionBackdrop>(canvas, "backgroundImage");
    backdrop.color = kSkyTop;
    backdrop.bottomColor = kSkyBottom;
    backdrop.content = ui::AddRect(canvas, "Content").Object();
    return backdrop;
}

/// It stays to be faded with the splash, so that the screen is not bare before the logo comes.
void PopInAndLinger(ui::Node piece, float delay) {
    // Set at once, since the tween waits for its delay and the piece would otherwise stand there
    // at full size until then.
    piece->SetLocalScale(0);
    tween::Scale(*piece, 1, kPopSeconds).Ease(Ease::OutBack).Delay(delay);
}

ui::CanvasGroup& AddSplash(ui::Node parent) {
    auto& splash = ui::Add<ui::CanvasGroup>(parent, "splashScreenElement");
    PopInAndLinger(AddImage(splash, "Emblem", ui::Sprite("Art/Loading/Studio"), ui::At({0, 190}, {480, 480})), 0.1f);
    PopInAndLinger(AddLabel(splash, "Studio", "CORVANE", 150, ui::At({0, -170}, {960, 200})), 0.3f);
    ui::Text& presents = AddLabel(splash, "Presents", "presents", 64, ui::At({0, -310}, {600, 90}));
    presents.color = Color::Rgb(0xFFE2A8);
    PopIn(presents, 0.55f);
    return splash;
}

Vec2 ParadeCell(int index) {
    // Centres the row: cells 0 to 5 lie at -350 to 350 in steps of 140. Dividing by 2.0f keeps the
    // fraction, since 5 / 2 in integers would move the row by half a cell.
    return {(static_cast<float>(index) - (kParadeCells - 1) / 2.0f) * kParadeCell, 0};
}

// Builds the tray from back to front: the shadow and the lip peep out below the wall, and the
// floor shows as grout between the tiles, which are 132 wide in cells of 140.
void AddParadeTray(ui::Node parent) {
    const Vec2 floor{kParadeCells * kParadeCell, kParadeCell};
    AddImage(parent, "Shadow", theme::Chrome("Rounded"), ui::At({0, -36}, floor + 48.0f), theme::kNavy.WithAlpha(0.3f));
    AddImage(parent, "Lip", theme::Chrome("Rounded"), ui::At({0, -18}, floor + 48.0f), Color::Rgb(0xA7B0E0));
    AddImage(parent, "Wall", theme::Chrome("Rounded"), ui::Centered(floor + 48.0f), Color::Rgb(0xEEF0FF));
    ui::Image& grout = AddImage(parent, "Floor", theme::Chrome("Rounded"), ui::Centered(floor + 6.0f));
    grout.color = Color::Rgb(0x8E99D8);
    grout.borderScale = 0.75f;
    for (int cell = 0; cell < kParadeCells; ++cell) {
        AddImage(parent, "Tile", ui::Sprite("Art/Loading/Block"), ui::At(ParadeCell(cell), Vec2(kParadeCell - 8)),
                 Color::Rgb(cell % 2 == 0 ? 0xCBD3F7 : 0xBCC6F2));
    }
}

void AddParade(ui::Node parent, Vec2 position) {
    auto& parade = ui::Add<LoadingParade>(parent, "Parade", ui::At(position, {}));
    AddParadeTray(parade);

    ui::Image& seat =
        AddImage(parade, "seat", ui::Sprite("Art/Loading/Seat"), ui::At(ParadeCell(0), Vec2(kParadeCell + 10)));
    parade.seat = seat.Object();
    parade.countText = AddBadge(seat, "countText", Tone::Orange, "", ui::At(ui::Anchor::kTopLeft, {12, -8}, {72, 72}));
    // The seat has cell 0, so the settlers take cells 1 to 5. They are stored from left to right,
    // and the one next to the seat comes first.
    for (int cell = 1; cell < kParadeCells; ++cell) {
        const ui::Place place = ui::At(ParadeCell(cell) + Vec2(0, 26), Vec2(kParadeCell + 10));
        parade.settlers.emplace_back(AddImage(parade, "Settler", ui::Sprite("Art/Loading/Settler"), place).Object());
    }
}

ui::CanvasGroup& AddLoadingElement(ui::Node parent) {
    auto& loading = ui::Add<ui::CanvasGroup>(parent, "loadingElement");
    PopIn(AddLogo(loading, {0, 260}), 0);

    auto& progress = ui::AddRect(loading, "Progress", ui::At({0, -470}, {}));
    AddParade(progress, {});
    AddLabel(progress, "Caption", "Loading...", 60, ui::At({0, -200}, {600, 90}));
    PopIn(progress, 0.1f);

    loading.Object().SetActive(false);
    return loading;
}

}  // namespace

LoadingManager& AddLoadingScreens() {
    ui::Canvas& canvas = ui::CreateCanvas("LoadingManager");
    // The backstage comes first, so the blocks cover it until they leave.
    AddBackstage(canvas);
    TransitionBackdrop& backdrop = AddBlocks(canvas);

    auto& manager = canvas.Object().AddComponent<LoadingManager>();
    manager.backgroundImage = backdrop;
    manager.splashScreenElement = AddSplash(backdrop.content);
    manager.loadingElement = AddLoadingElement(backdrop.content);
    return manager;
}

ui::CanvasGroup& AddLoadingCover() {
    ui::Canvas& canvas = ui::CreateCanvas("loadingPanel", SortOrder::kLoadingCover);
    AddBackstage(canvas);
    // Keeps taps from the game scene beneath while the cover is up.
    ui::Add<ui::Blocker>(canvas, "Blocker");
    return canvas.Object().AddComponent<ui::CanvasGroup>();
}

UI::Curtain& AddCurtain() {
    ui::Canvas& canvas = ui::CreateCanvas("Curtain", SortOrder::kCurtain);
    auto& curtain = canvas.Object().AddComponent<UI::Curtain>();
    curtain.backdrop = AddBlocks(canvas);
    AddHoppers(curtain.backdrop->content);
    return curtain;
}

}  // namespace app
