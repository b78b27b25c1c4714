#include "app/host/BuiltInResources.h"

namespace app {

std::filesystem::path BuiltInResources() {
    std::error_code ignored;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ignored);
    const std::filesystem::path installed = (program.parent_path() / QUARROW_INSTALLED_RESOURCES).lexically_normal();
    return is_directory(installed, ignored) ? installed : QUARROW_SOURCE_RESOURCES;
}

}  // namespace app
