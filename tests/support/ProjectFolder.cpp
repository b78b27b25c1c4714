#include "tests/support/ProjectFolder.h"

namespace testing {

std::filesystem::path ProjectFolder() {
    return QUARROW_PROJECT_FOLDER;
}

}  // namespace testing
