/*
 * Filters the type catalogue down to an interface's concrete implementers, caches the answer, and
 * makes instances from the entries.
 */
#include "sdk/core/discovery/InterfaceInheritorFinder.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/TypeName.h"

namespace Kivra::InterfaceInheritorFinder {
namespace {

PerRun<std::map<std::type_index, std::vector<TypeEntry>>> typeCache;

}  // namespace

bool IsValidInheritor(const TypeEntry& entry, std::type_index interface) {
    return entry.interface == interface && interface != *entry.type && !entry.isAbstract;
}

std::vector<TypeEntry> FindAllInheritorsOf(std::type_index interface) {
    // `try_emplace` adds an empty list only for a new interface, so one without implementers is
    // cached too and not searched for again.
    const auto [cached, isNew] = typeCache->try_emplace(interface);
    if (isNew) {
        for (const TypeEntry& entry : TypeCatalogue::Entries()) {
            if (IsValidInheritor(entry, interface)) cached->second.push_back(entry);
        }
    }
    return cached->second;
}

void ClearCache() {
    typeCache->clear();
}

std::shared_ptr<void> CreateInstance(const TypeEntry& entry) {
    try {
        // The untyped pointer already points at the interface, not at the class, which is what
        // lets the typed overload cast it back statically.
        return entry.create ? entry.create() : nullptr;
    } catch (const std::exception& error) {
        Log::Warning("Could not create instance of {}: {}", ShortTypeName(*entry.type), error.what());
        return nullptr;
    }
}

}  // namespace Kivra::InterfaceInheritorFinder
