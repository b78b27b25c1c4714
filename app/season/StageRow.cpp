/*
 * Builds the template of one stage on the season's ladder: a number tile in the middle, with a
 * free reward on its left and a premium one on its right. Both rewards come from AddRewardBox and
 * differ only in name and offset. The parts are stored in the fields of PassStageBox and
 * PassRewardBox, which hold both looks of whatever can change.
 */
#include "app/season/StageRow.h"

#include "app/shop/RewardCell.h"
#include "app/widgets/Widgets.h"
#include "game/ui/season/PassStageBox.h"

namespace app {
namespace {

using UI::PassRewardBox;

constexpr Vec2 kRowSize{1080, 280};
// With its middle 296 from the ladder, a box spans 112 to 480. That clears the stage tile, which
// reaches 62, and the row's edge at 540.
constexpr Vec2 kRewardSize{368, 235};
// Four cells of 92 with three gaps of 14 take 410 of the preview's 460, so a fifth would not fit.
constexpr int kChestPreviewCells = 4;

ui::Sprite RewardFrame(std::string_view look) {
    return ui::Sprite(fmt::format("Art/Season/Reward{}", look));
}

/// It opens upward, over a row that is drawn earlier.
void AddChestPreview(PassRewardBox& box) {
    // Its middle is 56 above the box's top edge, so it spans from 32 below that edge to 144 above
    // it and reaches into the neighbouring row.
    ui::Image& preview = Hidden(
        AddImage(box, "chestPreviewPanel", theme::Chrome("Tile"), ui::At(ui::Anchor::kTop, {0, 56}, {460, 176})));
    // A tap on the open preview calls the same toggle as the chest's icon, so it closes again from
    // either place.
    MakeButton(preview).OnClick(box, &PassRewardBox::ToggleChestPreviewPanel);
    PopIn(preview);
    box.chestPreviewPanel = preview.Object();
    const ui::LayoutGroup& cells = AddRow(preview, "Cells", 14, ui::Fill({.bottom = 36}));
    for (int i = 0; i < kChestPreviewCells; ++i) {
        box.chestItemUIs.emplace_back(MakeRewardCell(ui::AddRect(cells, "Reward", ui::Centered({92, 92})), 40));
    }
}

PassRewardBox& AddRewardBox(ui::Node row, std::string name, float x) {
    auto& box = ui::Add<PassRewardBox>(row, std::move(name), ui::At({x, 6}, kRewardSize));
    // Each box gets the frames of both tracks, whichever track it stands on, and starts with the
    // free one.
    box.normalBoxSpriteFree = RewardFrame("Free");
    box.readyToClaimBoxSpriteFree = RewardFrame("FreeReady");
    box.normalBoxSpritePremium = RewardFrame("Premium");
    box.readyToClaimBoxSpritePremium = RewardFrame("PremiumReady");
    box.boxBG = AddImage(box, "Frame", box.normalBoxSpriteFree);

    const ui::LayoutGroup& reward = AddRow(box, "Reward", 12, ui::Fill({.bottom = 34}));
    box.rewardIcon = AddImage(reward, "rewardIcon", {}, ui::Centered({132, 132}));
    box.rewardAmountText = AddLabel(reward, "rewardAmountText", "", 66, ui::Centered({0, 100}));
    box.chestIcon = AddImage(reward, "chestIcon", {}, ui::Centered({176, 176}));
    MakeButton(box.chestIcon).OnClick(box, &PassRewardBox::ToggleChestPreviewPanel);

    // The claimed mark and the lock share this corner, so they cover each other if both are shown.
    const ui::Place corner = ui::At(ui::Anchor::kTopRight, {-26, -30}, {92, 92});
    box.claimedMark = AddIcon(box, "Claimed", corner).Object();
    PopIn(box.claimedMark);
    box.lockedMark = AddIcon(box, "Lock", corner).Object();
    box.claimButton = AddButton(box, "claimButton", {.label = "Claim"}, ui::At(ui::Anchor::kBottom, {0, 16}, {230, 96}))
                          .OnClick(box, &PassRewardBox::OnClaim);
    // Comes last, so that the preview lies over the claim button and the marks.
    AddChestPreview(box);
    return box;
}

}  // namespace

ui::Text& AddStageNode(ui::Node parent, std::string name, Tone tone, Vec2 position) {
    const ui::Image& node =
        AddImage(parent, std::move(name), theme::Chrome("Button", tone), ui::At(position, {124, 130}));
    return AddLabel(node, "Number", "", 60, ui::Fill({.left = 10, .right = 10, .bottom = 16}));
}

void BuildStageRow(SceneObject& row) {
    ui::SetPlace(row, ui::Centered(kRowSize));
    auto& stage = row.AddComponent<UI::PassStageBox>();
    // Centred on the row's bottom edge, so half of its 12 hangs below the row.
    stage.currentStageBar = AddImage(row, "currentStageBar", theme::Chrome("Pill"),
                                     ui::At(ui::Anchor::kBottom, {}, {1040, 12}), theme::kGold)
                                .Object();
    // The grey and the orange tile lie on the same spot, each with its own number label. The stage
    // keeps tile and label of both, so that one can stand in for the other.
    stage.stageNumberTextNotReady = AddStageNode(row, "stageNodeNotReady", Tone::Grey, {});
    stage.stageNodeNotReady = stage.stageNumberTextNotReady->Object().Parent();
    stage.stageNumberTextReady = AddStageNode(row, "stageNodeReady", Tone::Orange, {});
    stage.stageNodeReady = stage.stageNumberTextReady->Object().Parent();
    stage.freeRewardBox = AddRewardBox(row, "freeRewardBox", -kTrackOffset);
    stage.premiumRewardBox = AddRewardBox(row, "premiumRewardBox", kTrackOffset);
}

}  // namespace app
