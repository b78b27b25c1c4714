#pragma once

#include <string>
#include <vector>

#include "engine/json/FieldTable.h"
#include "game/Prelude.h"
#include "platform/DateTime.h"

namespace Corvane::Quarrow::Scripts {

/// The record that the preference store holds.
struct SaveData {
    /// Round-trip text of the local time.
    std::string saveTimeStamp;
    /// One JSON text for each container, in their order.
    std::vector<std::string> serializableObjectDatas;

    /// A time stamp that does not parse is older than any that does.
    bool IsNewerThan(const SaveData& other) const {
        return platform::DateTime::Parse(saveTimeStamp) > platform::DateTime::Parse(other.saveTimeStamp);
    }

    void Fields(FieldTable& table) { ENGINE_FIELDS(table, saveTimeStamp, serializableObjectDatas); }
};

}  // namespace Corvane::Quarrow::Scripts
