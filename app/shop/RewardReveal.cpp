/*
 * Builds the full-screen panel on which rewards appear: a shaded backdrop with light effects, a
 * ribbon, a grid of slots and a button to continue. The slots start empty. The panel's component
 * gets them together with templates for the reward cell and for the bursts of sparkles, so that
 * cells can be made for each list of rewards.
 */
#include "app/shop/RewardReveal.h"

#include "app/scenes/SortOrder.h"
#include "app/shop/RewardCell.h"
#include "app/widgets/Widgets.h"
#include "engine/ui/Canvas.h"

namespace app {
namespace {

// Fills three rows of three.
constexpr int kSlotCount = 9;
constexpr float kSlotSpacing = 110;
/// Three full slots to a row.
constexpr Vec2 kGridSize{3 * 180 + 2 * kSlotSpacing + 1, 800};
constexpr Color kShadeTop = Color::Rgb(0x2B1E86);
constexpr Color kShadeBottom = Color::Rgb(0x4A1C94);
constexpr Color kLight = Color::Rgb(0xB987FF, 0.6f);

/// It is a share of its slot, so it grows with that.
void BuildCell(SceneObject& cell) {
    // Covers the middle 72% of the slot, about 130 of a full 180. The glow below is 1.7 times the
    // cell, so it spills over the slot's edge.
    ui::SetPlace(cell, {.anchors = {Vec2(0.14f), Vec2(0.86f)}});
    AddIcon(cell, "Glow", {.anchors = {Vec2(-0.35f), Vec2(1.35f)}}).color = kWhite.WithAlpha(0.45f);
    MakeRewardCell(cell, 44);
}

Template SparkleBurst(float reach) {
    // The reach is captured by value, because the template builds its burst long after this
    // function has returned.
    return {"Sparkles", [reach](SceneObject& burst) { MakeSparkleBurst(burst, reach); }};
}

}  // namespace

UI::IAPSuccessPanel& AddRewardReveal(ui::Node parent) {
    const Overlay overlay = AddOverlay(parent, "IAPSuccessPanel");
    overlay.root->AddComponent<ui::Canvas>(SortOrder::kRewardReveal);
    overlay.blocker->color = kShadeTop;
    overlay.blocker->bottomColor = kShadeBottom;
    auto& reveal = overlay.root->AddComponent<UI::IAPSuccessPanel>();

    AddRays(overlay.panel, ui::Centered({1500, 1500}), kLight);
    AddIcon(overlay.panel, "Glow", ui::Centered({900, 900})).color = kLight;
    AddTwinkles(overlay.panel, ui::Centered({}), 480);
    AddRibbon(overlay.panel, "Ribbon", Tone::Orange, "Rewards", ui::At({0, 570}, {820, 200}));
    reveal.thanksText = AddLabel(overlay.panel, "thanksText", "Thank you!", 68, ui::At({0, 410}, {800, 100})).Object();

    // Three slots of 180 and two gaps of 110 make 760, one less than the grid's width. A fourth
    // would need 1050, so it wraps.
    ui::LayoutGroup& grid = AddRow(overlay.panel, "Slots", kSlotSpacing, ui::Centered(kGridSize));
    grid.flow = ui::LayoutGroup::Flow::Grid;
    // Slots start with no size, and the cells, being shares of them, grow as the slots do.
    for (int slot = 0; slot < kSlotCount; ++slot)
        reveal.slots.emplace_back(ui::AddRect(grid, "Slot", ui::Centered({})));
    reveal.shopItemUITemplate = Template("Reward", BuildCell);
    reveal.shopItemAppearParticles = SparkleBurst(420);
    reveal.shopItemDisappearParticles = SparkleBurst(150);

    reveal.continueButton = AddButton(overlay.panel, "OnContinue", {.label = "Continue"}, ui::At({0, -600}, {520, 176}))
                                .OnClick(reveal, &UI::IAPSuccessPanel::OnContinue);
    PopIn(reveal.continueButton);
    // Done last, when the component's fields are all filled.
    overlay.root->SetActive(true);
    return reveal;
}

}  // namespace app
