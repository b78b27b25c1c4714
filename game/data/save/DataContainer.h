#pragma once

#include <string>
#include <string_view>

#include "engine/core/Entity.h"
#include "engine/json/FieldTable.h"
#include "game/Prelude.h"

namespace Corvane::Quarrow::Scripts {

/// A persistent data object, which `DataManager` saves as one JSON text and reads back in place.
class DataContainer : public Entity {
public:
    /// Called once the saved text, or nothing on a first start, has been applied.
    virtual void OnDataLoaded() = 0;

    virtual void ResetDefault() {}

    /// The last chance to bring the fields up to date before they are stamped with the present time.
    virtual void OnBeforeSave() {}

    virtual void Fields(FieldTable& table) = 0;

    /// Throws `json::Error` unless the whole text can be read into this container. Changes nothing.
    virtual void CheckText(std::string_view text) const = 0;
};

}  // namespace Corvane::Quarrow::Scripts
