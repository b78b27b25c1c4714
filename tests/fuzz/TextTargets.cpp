/*
 * Feeds raw text to the ad floor table and to the rich text parser, and throws when a number that
 * comes out is not finite. `FloorTable` serves the text as remote configuration, sets up the
 * floors and looks up prices by the table's own cells. `RichText` parses once and lays the result
 * out under four sets of options.
 */
#include <cmath>

#include "engine/core/Strings.h"
#include "engine/text/TextLayout.h"
#include "sdk/ads/bidfloor/AdUnitEcpmDictionary.h"
#include "sdk/ads/waterfall/WaterfallManager.h"
#include "telemetry/firebase/IRemoteConfig.h"
#include "tests/fuzz/Targets.h"

namespace testing::fuzz {
namespace {

using namespace engine;

/// Remote configuration that holds the same text under every key.
class OneRemoteValue final : public Entity, public Kivra::IRemoteConfig {
public:
    // Registering in the constructor means that creating the object is enough to put the text in
    // force.
    explicit OneRemoteValue(std::string_view text) : _text(text) { IRemoteConfig::Register(this); }

    bool IsDataFetched() const override { return true; }
    std::string GetRemoteConfigData(std::string_view /*key*/, std::string_view /*defaultValue*/) const override {
        return _text;
    }

private:
    std::string _text;
};

void RequireFinite(double number, const char* what) {
    if (!std::isfinite(number)) throw std::runtime_error(fmt::format("{} is {}", what, number));
}

}  // namespace

void FloorTable(std::string_view table) {
    using namespace Kivra::Advertisement::Max;
    using enum Kivra::EAdFormat;
    // Declared first, so that it is registered before the floors are set up and outlives `prices`.
    const OneRemoteValue remote(table);
    const AdUnitEcpmDictionary prices;
    WaterfallManager::InitFloor();
    WaterfallManager::GetDebugInfo();
    if (!WaterfallManager::IsSortingWorking()) throw std::runtime_error("The floors are out of order");

    for (const std::string_view line : strings::Split(table, '\n')) {
        for (const std::string_view cell : strings::Split(line, ',')) {
            // Tries each cell as an ad unit, whatever its column, so that lookups can meet the ids
            // that the table names.
            const std::string id(strings::Trim(cell));
            RequireFinite(prices.GetEcpm(id), "A price");
            for (const auto format : {Interstitial, RewardedVideo})
                RequireFinite(WaterfallManager::GetFloor(id, WaterfallManager::GetWaterFall(format, 2)), "A floor");
        }
    }
}

void RichText(std::string_view markup) {
    const std::vector<text::Run> runs = text::ParseRichText(markup, 40);
    // Covers the defaults, a box without wrapping, one with it, and a narrow box of no height that
    // may not shrink its text.
    for (const text::LayoutOptions& options : {text::LayoutOptions{},
                                               {.box = {300, 80}},
                                               {.box = {300, 200}, .wrap = true},
                                               {.box = {20, 0}, .wrap = true, .shrinkToFit = false}}) {
        for (const text::PlacedGlyph& glyph : text::LayOut(runs, options).glyphs)
            RequireFinite(glyph.pen.x + glyph.pen.y + glyph.size, "A glyph's place");
    }
}

}  // namespace testing::fuzz
