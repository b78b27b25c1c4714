/*
 * Journals both steps of the review flow and completes each one through the shared answer queue,
 * so a caller holds its future before the outcome arrives.
 */
#include "platform/desktop/standins/StoreReviewStandIn.h"

#include "platform/desktop/standins/StandIns.h"

namespace platform::desktop {
namespace {

constexpr const char* kReviewInfo = "local-review";

Future<ReviewStep> Answer(std::string_view call, const ReviewStep& outcome) {
    const Future<ReviewStep> step;
    StandIns::Get().Record("store", call);
    StandIns::Get().AnswerLater(0, [step, outcome] { step.Complete(outcome); });
    return step;
}

}  // namespace

Future<ReviewStep> StoreReviewStandIn::RequestReviewInfo() {
    return Answer("requestReviewInfo", {.reviewInfo = kReviewInfo});
}

Future<ReviewStep> StoreReviewStandIn::LaunchReview(const std::string& reviewInfo) {
    // Only the token that `RequestReviewInfo` hands out is accepted; another one completes the
    // step with "InvalidReviewInfo".
    return Answer("launchReview", {.error = reviewInfo == kReviewInfo ? "" : "InvalidReviewInfo"});
}

}  // namespace platform::desktop
