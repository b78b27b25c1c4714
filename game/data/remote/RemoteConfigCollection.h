/*
 * Holds the remote entries and lists them in `ForEachEntry`, the walk that fetching, the field
 * table and the authoring check share. The base's `Init` goes through it once: an entry starts
 * from its default, prefers its cached text, then takes the remote value and caches the outcome.
 * An entry with `fetch` off just takes its default.
 */
#pragma once

#include <string>
#include <vector>

#include "game/data/remote/RemoteConfigCollectionBase.h"
#include "game/data/remote/RemoteRecords.h"

namespace Corvane::Quarrow::Scripts {

/// The game's remotely tunable values. The game reads them through `Configurations`.
class RemoteConfigCollection final : public RemoteConfigCollectionBase<RemoteConfigCollection> {
public:
    RemoteConfigCollection() = default;

    // A record whose remote text is malformed keeps its cached or default value. A malformed
    // number below becomes 0 instead, and that 0 is cached.
    RemoteConfigEntry<UserAttributionConfig> userAttributionConfig;
    RemoteConfigEntry<int> useTestVariants;
    RemoteConfigEntry<int> backgroundSkinID;
    RemoteConfigEntry<std::string> levelListBase;
    RemoteConfigEntry<std::string> levelListVariant1;
    RemoteConfigEntry<std::string> levelListVariant2;
    RemoteConfigEntry<std::string> levelListVariant3;
    RemoteConfigEntry<std::string> lunetStartDate;
    RemoteConfigEntry<std::string> lunetEndDate;
    RemoteConfigEntry<bool> bannerEnable;
    RemoteConfigEntry<int> interstitialMinDay;
    RemoteConfigEntry<LevelTimeConfig> levelTimeConfig;

    /// Calls `visit(fieldName, entry)` in the order of fetching.
    template <class Visit>
    void ForEachEntry(Visit visit) {
        // A new member needs a line here too, or `Init` never fetches it. The name labels the
        // field table; the remote key is the entry's own `key`.
        visit("userAttributionConfig", userAttributionConfig);
        visit("useTestVariants", useTestVariants);
        visit("backgroundSkinID", backgroundSkinID);
        visit("levelListBase", levelListBase);
        visit("levelListVariant1", levelListVariant1);
        visit("levelListVariant2", levelListVariant2);
        visit("levelListVariant3", levelListVariant3);
        visit("lunetStartDate", lunetStartDate);
        visit("lunetEndDate", lunetEndDate);
        visit("bannerEnable", bannerEnable);
        visit("interstitialMinDay", interstitialMinDay);
        visit("levelTimeConfig", levelTimeConfig);
    }

    /// Authoring aids.
    bool HasNonFetchingFields() { return !NonFetchingFields().empty(); }
    std::string GetNonFetchingFieldsMessage();

    void Fields(FieldTable& table);

private:
    // The views point at the literals in `ForEachEntry`, so they outlive the call.
    std::vector<std::string_view> NonFetchingFields();
};

}  // namespace Corvane::Quarrow::Scripts
