/*
 * Turns a level-list JSON text into the names of level files that exist. TryApplyVariantJson hands
 * the text to ParseFromJson, which drops the names that IsLevelFile rejects, and replaces the
 * set's levels only if some name is left. Malformed JSON is logged and comes back as an empty
 * list.
 */
#include "game/data/catalogue/VariantSet.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace Corvane::Quarrow::Scripts {

namespace {

constexpr std::string_view kLevelsFolder = "Levels/Level_base/";

/// The name comes from outside. `Resources` refuses ".." segments, but would not see an absolute name behind the
/// folder.
bool IsLevelFile(const std::string& name) {
    return !name.starts_with('/') && name.find('\0') == std::string::npos &&
           Resources::Find(VariantSet::ResourceName(name));
}

}  // namespace

std::string VariantSet::ResourceName(std::string_view levelName) {
    return fmt::format("{}{}.json", kLevelsFolder, levelName);
}

std::vector<std::string> VariantSet::ParseFromJson(std::string_view jsonString) {
    if (jsonString.empty()) {
        Log::Warning("[VariantSet] ParseFromJson received empty string.");
        return {};
    }
    VariantSetPayload payload;
    try {
        json::Overwrite(jsonString, payload);
    } catch (const json::Error& error) {
        Log::Error("[VariantSet] Failed to parse level list json: {}", error.what());
        return {};
    }
    // A text without the member leaves the optional unset; an empty array passes and yields an
    // empty list.
    if (!payload.levels) {
        Log::Warning("[VariantSet] ParseFromJson payload missing 'levels' array.");
        return {};
    }

    std::vector<std::string> found;
    for (const std::string& name : *payload.levels) {
        // Dropped names leave no gap: from ["a", "", "b"], with both files present, b gets index
        // 1.
        if (name.empty()) continue;
        if (IsLevelFile(name)) {
            found.push_back(name);
        } else {
            Log::Warning("[VariantSet] Could not find TextAsset at Resources/{}{}", kLevelsFolder, name);
        }
    }
    return found;
}

bool VariantSet::TryApplyVariantJson(std::string_view json, std::string_view contextLabel, bool logSuccess) {
    if (json.empty()) {
        Log::Warning("[Database] Import aborted for {}: source JSON is empty.", contextLabel);
        return false;
    }
    std::vector<std::string> parsed = ParseFromJson(json);
    if (parsed.empty()) {
        Log::Warning("[Database] Import aborted for {}: parsed level list is empty.", contextLabel);
        return false;
    }
    // Reached only with at least one name, so a failed import keeps the old levels.
    levels = std::move(parsed);
    if (logSuccess) Log::Info("[Database] Imported {} levels into {}.", levels.size(), contextLabel);
    return true;
}

}  // namespace Corvane::Quarrow::Scripts
