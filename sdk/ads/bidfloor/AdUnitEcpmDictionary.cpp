/*
 * Reads a table of ad unit prices from remote config once, at construction, and answers lookups
 * from memory. Lines that do not parse are dropped one by one, so a bad line does not cost the
 * others.
 */
#include "sdk/ads/bidfloor/AdUnitEcpmDictionary.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "telemetry/firebase/IRemoteConfig.h"

namespace Kivra::Advertisement::Max {
namespace {

/// The text comes from a spreadsheet, where a sign may also trail, and parentheses mean a negative number.
std::optional<double> ParsePrice(std::string_view cell) {
    std::string text(strings::Trim(cell));
    // Both forms are rewritten with a leading sign: "(0.5)" becomes "-0.5", and "1.5-" is rotated
    // into "-1.5".
    if (text.starts_with('(') && text.ends_with(')')) {
        text.front() = '-';
        text.pop_back();
    } else if (text.ends_with('-') || text.ends_with('+')) {
        std::ranges::rotate(text, text.end() - 1);
    }
    return strings::ParseDouble(text);
}

}  // namespace

AdUnitEcpmDictionary::AdUnitEcpmDictionary() {
    if (!IRemoteConfig::Exist()) return;
    const std::string text = IRemoteConfig::Global()->GetRemoteConfigData("ad_unit_bidfloor_dictionary", "");
    for (const std::string_view line : strings::Split(text, '\n')) {
        const std::vector<std::string_view> cells = strings::Split(line, ',');
        // A price with a thousands comma, such as "a,1,200", makes three cells and is skipped.
        if (cells.size() != 2) continue;
        const std::string id(strings::Trim(cells[0]));
        const std::optional<double> price = ParsePrice(cells[1]);
        // When an id is repeated, its last valid line wins.
        if (!id.empty() && price) _adUnitFloorDictionary[id] = *price;
    }
}

// A listed price of 0 cannot be told from an unknown id.
double AdUnitEcpmDictionary::GetEcpm(const std::string& adUnitId) const {
    const auto found = _adUnitFloorDictionary.find(adUnitId);
    return found == _adUnitFloorDictionary.end() ? 0 : found->second;
}

}  // namespace Kivra::Advertisement::Max
