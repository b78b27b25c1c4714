/*
 * Turns the compiler's type names into readable ones with dots, and can cut off the namespaces.
 */
#include "engine/core/TypeName.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

#include "engine/core/Strings.h"

namespace engine {

std::string TypeName(const std::type_info& type) {
    // The demangler allocates its result with `malloc`, hence `free`. It returns null on failure,
    // and then the raw name is used.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return strings::Replace(name ? name.get() : type.name(), "::", ".");
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string name = TypeName(type);
    // Searching back from the first '<' skips dots in template arguments: "a.Box<b.C>" gives
    // "Box<b.C>".
    const std::size_t lastDot = name.rfind('.', name.find('<'));
    return lastDot == std::string::npos ? name : name.substr(lastDot + 1);
}

}  // namespace engine
