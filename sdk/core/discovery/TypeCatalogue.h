#pragma once

#include <functional>
#include <memory>
#include <span>
#include <typeindex>

#include "sdk/core/Prelude.h"

namespace Kivra {

/// Where a type is declared.
enum class Module { Sdk, Game, GameFirstPass, Editor, EditorFirstPass };

/// A class, as one implementer of one interface.
struct TypeEntry {
    const std::type_info* type;
    std::type_index interface;
    Module module;
    bool isAbstract;
    /// Makes an instance and points at its interface. Empty for a class that cannot be made without arguments.
    std::function<std::shared_ptr<void>()> create;

    bool operator==(const TypeEntry& other) const { return *type == *other.type && interface == other.interface; }
};

/// The implementers that discovery can find. The application declares them at start-up, in the order that it wants.
namespace TypeCatalogue {

void Add(TypeEntry entry);
std::span<const TypeEntry> Entries();

template <class Interface, std::derived_from<Interface> T>
void Declare(Module module = Module::Sdk) {
    TypeEntry entry{&typeid(T), typeid(Interface), module, std::is_abstract_v<T>, {}};
    if constexpr (std::is_default_constructible_v<T>) {
        entry.create = [] { return std::shared_ptr<Interface>(std::make_shared<T>()); };
    }
    Add(std::move(entry));
}

}  // namespace TypeCatalogue
}  // namespace Kivra
