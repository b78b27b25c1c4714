/*
 * Prices products from a resource that is parsed anew at each lookup, and makes up purchases on
 * the spot, each with a new GUID that its receipt repeats.
 */
#include "platform/desktop/standins/StoreStandIn.h"

#include "engine/core/Resources.h"
#include "platform/Crypto.h"
#include "platform/desktop/standins/StandIns.h"

namespace platform::desktop {

std::string StoreStandIn::LocalizedPrice(std::string_view productId) const {
    const std::optional<double> price = PriceOf(productId);
    if (!price) return "";
    // A price of 4.5 gives "$4.50" and 0 gives "Free", while a product without a price gives an
    // empty text.
    return *price > 0 ? fmt::format("${:.2f}", *price) : "Free";
}

Purchase StoreStandIn::Buy(std::string_view productId) {
    Purchase purchase{.productId = std::string(productId),
                      .transactionId = crypto::NewGuid(),
                      .localizedPrice = PriceOf(productId).value_or(0),
                      .isoCurrencyCode = "USD"};
    purchase.receipt = json::Dump({{"store", "local"}, {"transactionId", purchase.transactionId}});
    StandIns::Get().Record("store", "purchase", {{"productId", productId}, {"price", purchase.localizedPrice}});
    return purchase;
}

std::optional<double> StoreStandIn::PriceOf(std::string_view productId) const {
    const Json prices = json::Parse(Resources::Require("Products.json"));
    const auto price = prices.find(std::string(productId));
    // An entry that is not a number counts as having no price.
    return price != prices.end() && price->is_number() ? std::optional(price->get<double>()) : std::nullopt;
}

}  // namespace platform::desktop
