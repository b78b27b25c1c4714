/*
 * Loads libcurl with dlopen at the first Get() and resolves its functions once, into the members
 * of one shared object.
 */
#include "platform/desktop/CurlLibrary.h"

#include <stdexcept>

#include <dlfcn.h>
#include <fmt/format.h>

namespace platform::desktop {
namespace {

constexpr const char* kFileName = "libcurl.so.4";

void* Require(void* found) {
    if (!found) throw std::runtime_error(fmt::format("The web library cannot be loaded: {}", dlerror()));
    return found;
}

}  // namespace

const CurlLibrary& CurlLibrary::Get() {
    // When the constructor throws, the next call tries again.
    static const CurlLibrary library;
    return library;
}

CurlLibrary::CurlLibrary() : _handle(Require(dlopen(kFileName, RTLD_LAZY))) {
    // Runs after the member initialisers, so globalInit already points into the library.
    globalInit(CURL_GLOBAL_DEFAULT);
}

CurlLibrary::Symbol CurlLibrary::Find(const char* name) const {
    return {Require(dlsym(_handle, name))};
}

}  // namespace platform::desktop
