#pragma once

#include <string>
#include <vector>

#include "sdk/core/services/IGlobalService.h"

namespace Kivra {

/// The ad units that are sold by bidding.
class IAdmobBiddingIdsProvider : public IGlobalService<IAdmobBiddingIdsProvider> {
public:
    virtual std::vector<std::string> Ids() const = 0;
    /// Ignores case.
    virtual bool ContainsId(std::string_view id) const = 0;
};

namespace Advertisement::Max {

/// Reads the list from remote configuration at every call.
class AdmobBiddingIdsProvider final : public Entity, public IAdmobBiddingIdsProvider {
public:
    static constexpr std::string_view KEY_ADMOB_BIDDING_IDS = "id_Admob_Bidding";

    std::vector<std::string> Ids() const override;
    bool ContainsId(std::string_view id) const override;
};

}  // namespace Advertisement::Max
}  // namespace Kivra
