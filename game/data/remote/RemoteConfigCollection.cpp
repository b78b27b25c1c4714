/*
 * Derives the report of unfetched fields and the serialized field table from one walk,
 * `ForEachEntry`, so an entry takes part in both or in neither.
 */
#include "game/data/remote/RemoteConfigCollection.h"

namespace Corvane::Quarrow::Scripts {

std::string RemoteConfigCollection::GetNonFetchingFieldsMessage() {
    return fmt::format("Fields not set to fetch: {}", fmt::join(NonFetchingFields(), ", "));
}

std::vector<std::string_view> RemoteConfigCollection::NonFetchingFields() {
    std::vector<std::string_view> names;
    ForEachEntry([&](std::string_view name, const IRemoteConfigEntry& entry) {
        // Tests the entry's `fetch` flag, not whether a fetch has happened.
        if (!entry.IsFetching()) names.push_back(name);
    });
    return names;
}

void RemoteConfigCollection::Fields(FieldTable& table) {
    ForEachEntry([&](std::string_view name, auto& entry) { table.Add(name, entry); });
}

}  // namespace Corvane::Quarrow::Scripts
