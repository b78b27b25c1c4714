#pragma once

#include <vector>

#include "sdk/core/discovery/TypeCatalogue.h"

/// Finds and makes the concrete implementers of an interface, in the order in which they were declared.
namespace Kivra::InterfaceInheritorFinder {

bool IsValidInheritor(const TypeEntry& entry, std::type_index interface);

/// The first answer for an interface stands until `ClearCache`.
std::vector<TypeEntry> FindAllInheritorsOf(std::type_index interface);
void ClearCache();

/// Null for a class that needs arguments, and, with a warning, for one whose constructor throws.
std::shared_ptr<void> CreateInstance(const TypeEntry& entry);

template <class T>
std::vector<TypeEntry> FindAllInheritorsOf() {
    return FindAllInheritorsOf(typeid(T));
}

template <class T>
std::shared_ptr<T> CreateInstance(const TypeEntry& entry) {
    return entry.interface == typeid(T) ? std::static_pointer_cast<T>(CreateInstance(entry)) : nullptr;
}

template <class T>
std::vector<std::shared_ptr<T>> CreateInstancesOfAllInheritors() {
    std::vector<std::shared_ptr<T>> instances;
    for (const TypeEntry& entry : FindAllInheritorsOf<T>()) {
        if (std::shared_ptr<T> instance = CreateInstance<T>(entry)) instances.push_back(std::move(instance));
    }
    return instances;
}

}  // namespace Kivra::InterfaceInheritorFinder
