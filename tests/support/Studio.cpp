/*
 * Lets a test leave its pictures behind for someone to look at; ordinary runs write none.
 */
#include "tests/support/Studio.h"

#include <cstdlib>

#include "engine/image/ImageFiles.h"

namespace testing {

using namespace engine;

void KeepShot(const Bitmap& picture, const std::string& name) {
    if (const char* folder = std::getenv("QUARROW_SHOTS"))
        SavePng(picture, std::filesystem::path(folder) / (name + ".png"));
}

}  // namespace testing
