/*
 * Holds the declared implementers in one list, in order of declaration.
 */
#include "sdk/core/discovery/TypeCatalogue.h"

#include <algorithm>
#include <vector>

#include "engine/core/PerRun.h"

namespace Kivra::TypeCatalogue {
namespace {

PerRun<std::vector<TypeEntry>> entries;

}  // namespace

void Add(TypeEntry entry) {
    // Equality ignores the module, so declaring the same pair again under another module keeps the
    // first entry.
    if (std::ranges::find(*entries, entry) == entries->end()) entries->push_back(std::move(entry));
}

std::span<const TypeEntry> Entries() {
    return *entries;
}

}  // namespace Kivra::TypeCatalogue
