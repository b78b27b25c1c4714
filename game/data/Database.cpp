/*
 * Looks up seat shapes, colours, materials and level texts by their place in the asset's lists.
 * EntryAt does the shared range check, and each caller decides what a miss means: an exception, a
 * substitute, or an error line with an empty result. A shape's id is its list position written as
 * text, so reordering seatDefinitions changes what existing ids refer to. Plumefall levels past
 * the end of their list are mapped back into a loop before they are read.
 */
#include "game/data/Database.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Strings.h"
#include "game/data/keys/LevelKeySetting.h"

namespace Corvane::Quarrow::Scripts {

namespace {

/// The entry at `index`, or null.
template <class T>
const T* EntryAt(const std::vector<T>& list, int index) {
    // The signed size lets a negative index compare correctly. The pointer leads into the list and
    // must not outlive a change to it.
    return index >= 0 && index < std::ssize(list) ? &list[static_cast<std::size_t>(index)] : nullptr;
}

/// The text of one of the level editor's files. `listName` and `recordName` go into the error lines.
std::optional<std::string> ReadListedText(const std::vector<std::string>& list, int index, std::string_view listName,
                                          std::string_view recordName) {
    const std::string* name = EntryAt(list, index);
    std::optional<std::string> text = name ? Resources::Read(*name) : std::nullopt;
    // A negative index also leaves the name null, so it is tested first to get its own message.
    if (index < 0) {
        Log::Error("Index {} is invalid. It must be non-negative.", index);
    } else if (!name) {
        Log::Error("Index {} is out of bounds for {} list (count: {}).", index, listName, list.size());
    } else if (!text) {
        Log::Error("{} TextAsset at index {} is null.", recordName, index);
    }
    return text;
}

}  // namespace

const std::string& Database::PlayerDeviceId() {
    return LevelKeySetting::Instance().playerDeviceId;
}

const SeatDefinition& Database::GetShapeDefinition(std::string_view shapeId) const {
    // Text that is no number becomes -1, which EntryAt refuses, so it ends in the same exception
    // as an unknown id.
    const SeatDefinition* definition = EntryAt(seatDefinitions, strings::ParseInt(shapeId).value_or(-1));
    if (!definition) throw std::out_of_range(fmt::format("There is no seat shape \"{}\"", shapeId));
    return *definition;
}

std::optional<std::string> Database::FindShapeId(std::string_view name) const {
    // Reverses GetShapeDefinition: the third definition gives "2". Where names repeat, the first
    // one wins.
    const auto found = std::ranges::find(seatDefinitions, name, &SeatDefinition::name);
    if (found == seatDefinitions.end()) return std::nullopt;
    return std::to_string(found - seatDefinitions.begin());
}

render::MaterialPtr Database::GetSeatColorMaterial(int index) const {
    if (const render::MaterialPtr* material = EntryAt(seatColorMaterials, index)) return *material;
    // An index out of range takes the first material without a log line, whereas the settler
    // lookup below logs and gives null.
    return seatColorMaterials.empty() ? nullptr : seatColorMaterials.front();
}

render::MaterialPtr Database::GetSettlerColorMaterial(int index) const {
    if (const render::MaterialPtr* material = EntryAt(settlerColorMaterial, index)) return *material;
    Log::Error("Index {} is out of bounds for settlerColorMaterial list.", index);
    return nullptr;
}

int Database::IndexOfColor(Color color) const {
    const auto found = std::ranges::find(plumefallColors, color);
    // An unknown colour gives -1, which GetSeatColorMaterial answers with its first material and
    // GetSettlerColorMaterial with an error.
    return found == plumefallColors.end() ? -1 : static_cast<int>(found - plumefallColors.begin());
}

std::optional<std::string> Database::ReadPlumefallLevelConfig(int index) {
    // Only indices past the end are looped; a negative one goes on to the error in ReadListedText.
    if (index >= std::ssize(plumefallLevelConfigJsons)) index = CalculateLoopedLevelIndex(index);
    return ReadListedText(plumefallLevelConfigJsons, index, "plumefallLevelConfigJsons", "PlumefallLevelConfig");
}

std::optional<std::string> Database::ReadStageData(int index) const {
    return ReadListedText(stageDataJsons, index, "stageDataJsons", "StageData");
}

int Database::CalculateLoopedLevelIndex(int stage) {
    // Overwrites the stored field on each call, which is why neither this method nor
    // ReadPlumefallLevelConfig is const.
    startLoopIndex = FirstLoopedIndex();
    const int count = static_cast<int>(plumefallLevelConfigJsons.size());
    const int loopLength = count - startLoopIndex;
    // A list that ends before its loop begins has no entry to map to.
    if (stage < count || loopLength <= 0) return stage;
    // With 100 levels and a loop from 20, the loop is 80 long: stage 100 maps to 20 and stage 185
    // to 25.
    return startLoopIndex + (stage - count) % loopLength;
}

void Database::Fields(FieldTable& table) {
    ENGINE_FIELDS(table, playerData, lunetConfig, seatDefinitions, nailConnectorPrefab);
    // These two prefabs are registered as optional, unlike the other fields.
    table.AddOptional("colorObstaclePrefab", colorObstaclePrefab);
    table.AddOptional("holeInfoCanvasPrefab", holeInfoCanvasPrefab);
    ENGINE_FIELDS(table, startLoopIndex, plumefallColors, plumefallLevelConfigJsons, stageDataJsons, levelBaseVariants,
                  levelTestVariants, jsonToImport, jsonToImportVariant1, jsonToImportVariant2, jsonToImportVariant3,
                  featureIntroductions, settlerPrefab, elevatorPrefab, tubeElevatorPrefab, groundCellPrefab,
                  barrierPrefab, woodBoxes, useTestVariants);
}

}  // namespace Corvane::Quarrow::Scripts
