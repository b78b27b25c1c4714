/*
 * Runs the store's review flow and drives the star panel. The prompt and a star choice both end in
 * `ReviewAndRemember`, which starts the flow and sets the player's `rated` flag; `OpenRateBox`
 * reads that flag to keep the prompt from coming back. A star choice also rewrites the panel's
 * texts, and below five it opens the feedback field.
 */
#include "game/ui/rating/RateBox.h"

#include "engine/core/Log.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Tweens.h"
#include "game/data/player/PlayerData.h"
#include "game/ui/common/Panels.h"
#include "game/ui/rating/StarBox.h"
#include "platform/StoreReview.h"

namespace Corvane::Quarrow::Scripts::UI {
namespace {

constexpr int kTopRating = 5;
constexpr float kGrowSeconds = 0.3f;
constexpr float kFadeSeconds = 0.2f;

void LogReview(std::string_view line) {
    Log::Info("In_App_Review - {}", line);
}

// Killing the unfinished sequence keeps its callback from putting an older text back. The text is
// swapped at zero alpha, so the change isn't seen.
void FadeTo(Ref<ui::Text> line, const char* text) {
    tween::Kill(line);
    tween::Sequence(line)
        .Append(tween::Fade(line, 0, kFadeSeconds))
        .AppendCallback([line, text] { line->SetText(text); })
        .Append(tween::Fade(line, 1, kFadeSeconds));
}

}  // namespace

void RateBox::OpenRateBox() {
    if (!PlayerData::Current().rated && !panel->Object().IsActiveSelf()) ReviewAndRemember();
}

// Sets the flag without awaiting the flow, so a request that fails counts as rated too.
void RateBox::ReviewAndRemember() {
    StartTheReview();
    PlayerData::Current().rated = true;
}

Task RateBox::StartTheReview() {
    platform::StoreReview& store = platform::StoreReview::Get();
    LogReview(store.Description());

    auto request = store.RequestReviewInfo();
    platform::ReviewStep step = co_await request;
    if (step.error.empty()) {
        auto launch = store.LaunchReview(step.reviewInfo);
        step = co_await launch;
    }
    // `step` holds the last result, so this reports a failed request and a failed launch alike.
    if (!step.error.empty()) co_return LogReview(step.error);
    co_await Delay(2s);
}

void RateBox::SetStar(int star) {
    // Five stars are final; a lower choice can still be changed.
    if (_lastStar == kTopRating) return;
    const bool asksForFeedback = star < kTopRating;
    if (asksForFeedback) {
        tween::Resize(box, {box->Width(), bigBoxHeight}, kGrowSeconds);
        textBox->SetActive(true);
        submitBtn->SetActive(true);
    }
    FadeTo(des, asksForFeedback ? "Tell us what's wrong..." : "Thank you!");
    FadeTo(title, asksForFeedback ? "Feedback" : "Awesome!");
    _lastStar = star;
    ReviewAndRemember();
}

void RateBox::Submit() {
    ClosePanel(Object());
}

void RateBox::Close() {
    ClosePanel(Object());
    ReportClose();
}

void RateBox::Fields(FieldTable& table) {
    UniversalPopup::Fields(table);
    ENGINE_FIELDS(table, panel, box, starBox, textBox, submitBtn, des, title, smallBoxHeight, bigBoxHeight);
}

}  // namespace Corvane::Quarrow::Scripts::UI
