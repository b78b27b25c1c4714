/*
 * Turns each measured figure into a row of text with a verdict, and keeps the rows in one list for
 * the whole program. PrintTable comes last: it prints the rows in the order they were noted and
 * sums up their verdicts.
 */
#include "bench/Budgets.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

namespace bench::Budgets {
namespace {

struct Row {
    std::string what;
    std::string budget;
    std::string measured;
    bool isMet;
};

/// Not per run: it gathers the figures of many runs.
std::vector<Row> rows;

// Three significant digits below 100, whole numbers from there on: 0.01234 becomes "0.0123" and
// 40000 stays "40000".
std::string Figure(double value, const std::string& unit) {
    return value < 100 ? fmt::format("{:.3g} {}", value, unit) : fmt::format("{:.0f} {}", value, unit);
}

}  // namespace

void AtMost(double limit, const std::string& unit, std::string what, double measured) {
    // The verdict compares the unrounded numbers, so a figure may look equal to its limit and
    // still miss it. Real equality meets the budget.
    rows.push_back({std::move(what), "at most " + Figure(limit, unit), Figure(measured, unit), measured <= limit});
}

void AtLeast(double limit, const std::string& unit, std::string what, double measured) {
    rows.push_back({std::move(what), "at least " + Figure(limit, unit), Figure(measured, unit), measured >= limit});
}

bool PrintTable() {
    constexpr std::string_view kLine = "{:<66} {:<22} {:<14} {}\n";
    fmt::print("\n");
    fmt::print(kLine, "what", "budget", "measured", "");
    for (const Row& row : rows) fmt::print(kLine, row.what, row.budget, row.measured, row.isMet ? "met" : "MISSED");
    // True as well when nothing was noted, for instance when a filter picked benchmarks without
    // budgets.
    return std::ranges::all_of(rows, &Row::isMet);
}

}  // namespace bench::Budgets
