#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/json/FieldTable.h"
#include "sdk/core/Prelude.h"

/// The bid-floor strategy's share of the remote ad record. The members are named as in its JSON text.
namespace Kivra::Advertisement::Max {

struct BFSuperAutoReloadConfig {
    /// Whether a new round follows each round after a while.
    bool Enable = false;
    /// Seconds of game time.
    int ReloadInterval = 99999;
    /// Timed rounds between two shows; negative for any number.
    int ReloadCount = -1;
    /// No round starts while so many rungs are ready.
    int MaxCacheCount = 1;
};

/// The ladder of one format.
struct BFSuperAdUnitConfig {
    std::string DefaultId;
    /// In any order.
    std::vector<std::string> BidfloorIds;
    /// How many rungs a round may try.
    int BidFloorLoadCount = 3;
    /// Whether the mediation service may retry a rung by itself.
    bool BidFloorAutoRetry = false;
    /// Not part of the remote text.
    BFSuperAutoReloadConfig AutoReloadConfig;

    void Fields(FieldTable& table) {
        ENGINE_FIELDS(table, DefaultId, BidfloorIds, BidFloorLoadCount, BidFloorAutoRetry);
    }
};

struct BFSuperConfig {
    std::optional<BFSuperAdUnitConfig> Interstitial;
    std::optional<BFSuperAdUnitConfig> Rewarded;
    std::string Banner;

    void Fields(FieldTable& table) { ENGINE_FIELDS(table, Interstitial, Rewarded, Banner); }
};

}  // namespace Kivra::Advertisement::Max
