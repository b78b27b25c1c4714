#pragma once

#include <filesystem>

namespace testing {

/// The root of the checkout that the tests were built from.
std::filesystem::path ProjectFolder();

}  // namespace testing
