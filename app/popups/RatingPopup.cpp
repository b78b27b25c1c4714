/*
 * Builds the rating prompt: a question, a row of five stars, and a feedback field with a Submit
 * button that both start hidden. AddStars wires each star to the StarBox, and AddRatingPopup gives
 * the RateBox the two heights between which its card can change.
 */
#include "app/popups/RatingPopup.h"

#include "app/widgets/Widgets.h"
#include "game/ui/rating/RateBox.h"
#include "game/ui/rating/StarBox.h"

namespace app {
namespace {

constexpr int kStars = 5;
constexpr float kStarSpacing = 144;
constexpr float kFeedbackHeight = 340;

UI::StarBox& AddStars(ui::Node body) {
    auto& row = ui::Add<UI::StarBox>(body, "starBox", ui::At(ui::Anchor::kTop, {0, -270}, {}));
    row.on = theme::Icon("Star");
    row.off = theme::Icon("StarEmpty");
    for (int star = 1; star <= kStars; ++star) {
        // Centres the row on its anchor: with five stars the middle index is 3, so star 1 stands
        // at -288, star 3 at 0 and star 5 at 288.
        const Vec2 position((star - (kStars + 1) / 2.0f) * kStarSpacing, 0);
        ui::Image& image = AddImage(row, "SetStar" + std::to_string(star), row.off, ui::At(position, {132, 132}));
        row.stars.emplace_back(image.Object().AddComponent<UI::StarRate>());
        // The number is captured by value, since the loop variable is gone when the tap comes.
        image.Object().AddComponent<ui::Button>().onClick.Add(row, [&row, star] { row.SetStar(star); });
    }
    return row;
}

}  // namespace

void AddRatingPopup(UI::UniversalUI& universalUI) {
    const Popup card = AddPopup(universalUI, "RateBox", {"Rate us", {820, 400}});
    auto& box = card.root->AddComponent<UI::RateBox>();
    box.universalUI = universalUI;
    box.panel = card.root->GetComponent<ui::CanvasGroup>();
    box.box = card.frame;
    box.smallBoxHeight = card.frame->Height();
    // Derived from the built card, so a change of its size carries over: a frame 400 high would
    // grow to 740.
    box.bigBoxHeight = box.smallBoxHeight + kFeedbackHeight;
    box.title = card.title;
    box.des = AddBodyText(card.body, "des", "Are you enjoying the game?", 52,
                          ui::At(ui::Anchor::kTop, {0, -110}, {720, 130}));
    box.starBox = AddStars(card.body);

    const ui::Place field = ui::At(ui::Anchor::kTop, {0, -440}, {720, 110});
    box.textBox = Hidden(AddTextField(card.body, "textBox", "Your feedback", field)).Object();
    box.submitBtn =
        AddButton(card.body, "submitBtn", {.label = "Submit"}, ui::At(ui::Anchor::kBottom, {0, 116}, {420, 160}))
            .OnClick(box, &UI::RateBox::Submit);
    box.submitBtn->SetActive(false);
    AddCloseButton(card).OnClick(box, &UI::RateBox::Close);
    universalUI.rateBox = box;
}

}  // namespace app
