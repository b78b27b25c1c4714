#pragma once

#include <map>

#include "platform/Store.h"

namespace platform::desktop {

/// A catalogue read from the resource "Products.json", which maps product ids to prices in dollars. Nothing is
/// charged, and every purchase completes at once.
class StoreStandIn final : public Store {
public:
    std::string LocalizedPrice(std::string_view productId) const override;
    Purchase Buy(std::string_view productId) override;

private:
    std::optional<double> PriceOf(std::string_view productId) const;
};

}  // namespace platform::desktop
