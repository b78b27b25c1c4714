#pragma once

#include <string>

#include "engine/json/FieldTable.h"
#include "sdk/core/Prelude.h"

/// Plain-text dumps of whatever lists its fields in a `FieldTable`.
namespace Kivra::ClassUtility {

/// One line for each field, and a tab for each level. No object is entered twice.
std::string GetStringDebugData(const Field& target);

/// "null" for no target.
template <class T>
std::string GetStringDebugData(T* target) {
    std::string dump = "null";
    if (target) FieldTable([&](const Field& field) { dump = GetStringDebugData(field); }).Add({}, *target);
    return dump;
}

/// On one line; a record gives just its type's name.
std::string FormatValue(const Field& value);

/// Whether it has no parts that a dump would list.
inline bool IsSimpleType(const Structure& structure) {
    return structure.listParts == nullptr;
}

}  // namespace Kivra::ClassUtility
