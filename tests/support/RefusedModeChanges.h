#pragma once

#include <functional>

namespace testing {

/// Runs `work` on a thread of its own on which the kernel refuses every change of a file's mode, as it does for the
/// programs that `work` starts. What the work makes then ends with the mode that it was created with, so a test sees
/// whether a file was ever open to others, not only how it was left. Rethrows what `work` throws.
void RunRefusingModeChanges(const std::function<void()>& work);

}  // namespace testing
