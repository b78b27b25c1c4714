#pragma once

#include <vector>

#include "sdk/core/discovery/TypeCatalogue.h"

namespace Kivra::PredefinedAssemblyUtil {

/// The implementers that the game itself declares, abstract ones included: its main module's, then its first pass's.
inline std::vector<TypeEntry> GetTypes(std::type_index interface) {
    std::vector<TypeEntry> types;
    for (const Module module : {Module::Game, Module::GameFirstPass}) {
        for (const TypeEntry& entry : TypeCatalogue::Entries()) {
            if (entry.module == module && entry.interface == interface && interface != *entry.type)
                types.push_back(entry);
        }
    }
    return types;
}

}  // namespace Kivra::PredefinedAssemblyUtil
