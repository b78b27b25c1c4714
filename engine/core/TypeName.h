#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// The full name with dots, such as "engine.ui.Text". For messages: a name stored in a file is spelled out instead,
/// so that renaming a class cannot change a format.
std::string TypeName(const std::type_info& type);

/// The name without its namespaces.
std::string ShortTypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

template <class T>
std::string ShortTypeName() {
    return ShortTypeName(typeid(T));
}

}  // namespace engine
