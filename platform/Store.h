#pragma once

#include <string>
#include <string_view>

#include "platform/Service.h"

namespace platform {

/// A completed purchase.
struct Purchase {
    std::string productId;
    std::string transactionId;
    double localizedPrice = 0;
    std::string isoCurrencyCode;
    /// The store's receipt, as JSON text.
    std::string receipt;
};

/// The product catalogue and its till.
class Store : public Service<Store> {
public:
    /// The price as the player reads it; empty for a product that the catalogue does not list.
    virtual std::string LocalizedPrice(std::string_view productId) const = 0;

    virtual Purchase Buy(std::string_view productId) = 0;
};

}  // namespace platform
