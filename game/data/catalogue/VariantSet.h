#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/FieldTable.h"
#include "game/Prelude.h"

namespace Corvane::Quarrow::Scripts {

/// A level list as remote configuration sends it.
struct VariantSetPayload {
    std::optional<std::vector<std::string>> levels;

    void Fields(FieldTable& table) { ENGINE_FIELDS(table, levels); }
};

/// A level set: names of level files, whose positions are their file indices.
struct VariantSet {
    std::vector<std::string> levels;

    /// The resource that holds the level of that name.
    static std::string ResourceName(std::string_view levelName);

    /// The names in a level-list text that are files of the levels folder. Faults are logged.
    static std::vector<std::string> ParseFromJson(std::string_view jsonString);

    /// Takes the levels of a level-list text, unless it names none that exists. The label names the set in the log.
    bool TryApplyVariantJson(std::string_view json, std::string_view contextLabel, bool logSuccess = false);

    void Fields(FieldTable& table) { ENGINE_FIELDS(table, levels); }
};

}  // namespace Corvane::Quarrow::Scripts
