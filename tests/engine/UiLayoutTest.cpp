/*
 * Checks where rectangles end up when the window, an anchor, a pivot, a parent or a layout group
 * decides their place. Expected numbers are in canvas units, measured from the centre of a canvas
 * 1080 wide and 1920 high at the default size, so its edges are at 540 and 960. Layout groups are
 * checked after one frame has run, while direct changes to a rectangle show at once.
 */
#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "tests/support/Frames.h"
#include "tests/support/Matchers.h"

namespace engine::ui {
namespace {

using testing::IsNear;
using testing::IsWithin;

TEST(UiLayout, AnchoredRectanglesFollowTheWindow) {
    Canvas& canvas = CreateCanvas("Screen");
    Rect& bar = AddRect(canvas, "Bar", TopBand(200));
    Rect& gear = AddRect(bar, "Gear", At(Anchor::kRight, {-100, 0}, {80, 80}));
    // The gear must follow the window even while its parent is inactive.
    bar.Object().SetActive(false);

    struct Case {
        Vec2i window;
        Vec2 gearPixel;
    };
    // The smaller of width / 1080 and height / 1920 sets the scale: 432 by 1008 gives 0.4, so the
    // gear is at (1080 - 100) * 0.4 = 392. At 1280 by 720 the scale is 0.375 and the canvas is 540
    // pixels wide in the middle of the window, so its right edge is at 910 and the gear at 872.5.
    for (const auto& [window, gearPixel] :
         {Case{{540, 960}, {490, 50}}, {{432, 1008}, {392, 40}}, {{1280, 720}, {872.5f, 37.5f}}}) {
        Screen::SetSize(window);
        testing::RunFrames(1);
        EXPECT_THAT(CanvasSpace::ToScreen(gear.WorldCenter()), IsWithin(0.01f, gearPixel));
    }
}

TEST(UiLayout, OffsetsPivotAndObjectPositionDescribeTheSameRectangle) {
    Rect& bar = AddRect(CreateCanvas("Screen"), "Bar", Centered({400, 40}));
    Rect& fill = AddRect(bar, "Fill");
    fill.SetOffsetMax({-300, 0});
    EXPECT_EQ(fill.WorldBounds(), (Bounds2{{-200, -20}, {-100, 20}}));

    // The bar's position stays put while the pivot moves to its left edge, so the bar now runs
    // from 0 to 400 and carries its child along.
    bar.SetPivot(Anchor::kLeft);
    EXPECT_EQ(fill.WorldBounds(), (Bounds2{{0, -20}, {100, 20}}));

    // The position is that of the pivot, here the middle of a fill 100 wide, so the left edge
    // lands at 60 - 50 = 10.
    fill.Object().SetPosition({60, 0, 0});
    EXPECT_THAT(fill.OffsetMin(), IsNear(Vec2(10, 0)));
}

TEST(UiLayout, ANewParentKeepsEitherTheAnchoringOrTheWorldPosition) {
    Canvas& canvas = CreateCanvas("Screen");
    Rect& corner = AddRect(canvas, "Corner", {.pivot = Anchor::kBottomLeft, .size = {200, 100}});
    const Template badge("Badge", [](SceneObject& object) { SetPlace(object, At(Anchor::kTopRight, {-10, 0}, {})); });

    // Without a position the badge keeps its anchoring: the corner's top right is (200, 100), less
    // 10 gives 190. With a position, that is taken as a world position.
    SceneObject& anchored = Instantiate(badge, corner.Object());
    EXPECT_THAT(anchored.Position(), IsNear(Vec3(190, 100, 0)));
    EXPECT_THAT(Instantiate(badge, {5, 6, 0}, kNoRotation, corner.Object()).Position(), IsNear(Vec3(5, 6, 0)));

    anchored.SetParent(canvas.Object());
    EXPECT_THAT(anchored.Position(), IsNear(Vec3(190, 100, 0)));
    // The same world point is now measured from the canvas's top right corner: 190 - 540 = -350
    // and 100 - 960 = -860.
    EXPECT_THAT(Rect::Of(anchored).AnchoredPosition(), IsNear(Vec2(-350, -860)));
}

TEST(UiLayout, AColumnFitsItsActiveChildrenAndTheGridInsideIt) {
    auto& column = Add<LayoutGroup>(CreateCanvas("Screen"), "Column", TopBand(0));
    column.flow = LayoutGroup::Flow::Column;
    column.spacing = 10;
    column.padding = {.left = 40, .top = 20, .right = 40};
    column.stretchesChildren = column.fitsChildren = true;

    Add<LayoutElement>(column, "Header", Centered({1, 1})).preferredHeight = 100;
    AddRect(column, "Hidden", Centered({1, 500})).Object().SetActive(false);
    auto& grid = Add<LayoutGroup>(column, "Grid", Centered({1, 1}));
    grid.flow = LayoutGroup::Flow::Grid;
    grid.align = Anchor::kTopLeft;
    grid.fitsChildren = true;
    for (int cell = 0; cell < 3; ++cell) AddRect(grid, "Cell", Centered({400, 50}));
    testing::RunFrames(1);

    // The padding leaves 1000 for the grid, enough for two cells of 400 per row, so three cells
    // need two rows of 50. The height is 20 + 100 + 10 + 100 = 230; the hidden child adds neither
    // height nor spacing.
    EXPECT_EQ(column.Rect().Height(), 230);
    EXPECT_EQ(Rect::Of(grid.Object().Child(2)).WorldBounds(), (Bounds2{{-500, 730}, {-100, 780}}));
}

TEST(UiLayout, ARowGivesATextWhatItNeedsButNoMoreThanIsLeft) {
    auto& row = Add<LayoutGroup>(CreateCanvas("Screen"), "Row", Centered({300, 100}));
    const Rect& icon = AddRect(row, "Icon", Centered({100, 100}));
    auto& price = Add<Text>(row, "Price", Centered({0, 100}));

    price.SetText("5");
    testing::RunFrames(1);
    EXPECT_EQ(price.Layout().scale, 1);
    // Icon and text are centred as one block, so their outer edges lie equally far from the
    // middle.
    EXPECT_NEAR(icon.WorldBounds().min.x, -price.Rect().WorldBounds().max.x, 0.01f);

    price.SetText("5,000,000,000");
    testing::RunFrames(1);
    // The icon takes 100 of the row's 300. The text is held to the other 200 and shrinks its
    // glyphs to fit.
    EXPECT_NEAR(price.Rect().Width(), 200, 0.01f);
    EXPECT_LT(price.Layout().scale, 1);
}

}  // namespace
}  // namespace engine::ui
