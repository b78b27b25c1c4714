#pragma once

#include <string>

#include "engine/tasks/Waits.h"
#include "platform/Service.h"

namespace platform {

/// How one step of the review flow ended.
struct ReviewStep {
    /// The name of the store's error code; empty on success.
    std::string error;
    /// What a successful request gives and the launch needs.
    std::string reviewInfo;
};

/// The store's in-app review flow. The store never says whether the player rated.
class StoreReview : public Service<StoreReview> {
public:
    virtual std::string Description() const = 0;
    virtual Future<ReviewStep> RequestReviewInfo() = 0;
    virtual Future<ReviewStep> LaunchReview(const std::string& reviewInfo) = 0;
};

}  // namespace platform
