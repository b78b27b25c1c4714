#pragma once

#include "platform/StoreReview.h"

namespace platform::desktop {

/// A review flow that succeeds without showing anything, as a store may when it has asked the player recently.
class StoreReviewStandIn final : public StoreReview {
public:
    std::string Description() const override { return "local stand-in"; }
    Future<ReviewStep> RequestReviewInfo() override;
    Future<ReviewStep> LaunchReview(const std::string& reviewInfo) override;
};

}  // namespace platform::desktop
