/*
 * Holds three integers that start at zero, compare member by member and are listed by name for
 * serialisation.
 */
#pragma once

#include "engine/json/FieldTable.h"
#include "tools/art/Prelude.h"

namespace Quarrow::Quarrow_Art {

/// Three whole numbers.
struct WholeVector {
    int x = 0;
    int y = 0;
    int z = 0;

    void Fields(FieldTable& table) { ENGINE_FIELDS(table, x, y, z); }
    bool operator==(const WholeVector&) const = default;
};

}  // namespace Quarrow::Quarrow_Art
