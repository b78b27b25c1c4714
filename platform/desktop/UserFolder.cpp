/*
 * Takes the home folder from HOME and throws when that is unset, empty or relative.
 */
#include "platform/UserFolder.h"

#include <cstdlib>
#include <stdexcept>

namespace platform {

std::filesystem::path UserFolder() {
    const char* home = std::getenv("HOME");
    if (!home || home[0] != '/') throw std::runtime_error("There is no home folder.");
    return home;
}

}  // namespace platform
