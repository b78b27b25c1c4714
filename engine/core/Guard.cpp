/*
 * Rethrows the exception being handled to learn its type, so a catch-all caller can still log its
 * `what()` text.
 */
#include "engine/core/Guard.h"

#include <exception>

#include "engine/core/Log.h"

namespace engine {

void ReportCurrentException(std::string_view where) {
    try {
        throw;
    } catch (const std::exception& fault) {
        Log::Error("Unhandled exception in {}: {}", where, fault.what());
    } catch (...) {
        Log::Error("Unhandled exception in {}", where);
    }
}

}  // namespace engine
