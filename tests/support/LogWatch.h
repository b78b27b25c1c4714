#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

/// Watches the log during every test. An error line fails the test unless the test has claimed it, so the engine's
/// guards hide nothing.
namespace testing::LogWatch {

/// How many lines of this test contain `text`. Error lines among them count as expected from here on.
int Take(std::string_view text);

/// Lets error lines that contain `text` pass for the rest of this test, without requiring any.
void Allow(std::string_view text);

/// Every line of this test so far.
std::vector<std::string> Lines();

/// Returns the error lines that nobody has claimed and forgets every line, so that a long test does not pile them up.
std::vector<std::string> Drain();

void BeginTest();

/// Ends the watch and returns the error lines that nobody claimed.
std::vector<std::string> EndTest();

}  // namespace testing::LogWatch
