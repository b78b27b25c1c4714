#pragma once

#include <string>

/// What the game may cost. Benchmarks note their figures here, and the run ends with a table of them.
namespace bench::Budgets {

void AtMost(double limit, const std::string& unit, std::string what, double measured);
void AtLeast(double limit, const std::string& unit, std::string what, double measured);

/// True when every budget noted was met.
bool PrintTable();

}  // namespace bench::Budgets
