/*
 * Records each log line between BeginTest and EndTest and sorts out the errors nobody expected.
 * Take claims lines already logged, while Allow is applied when Drain runs, so it also covers
 * lines that come later.
 */
#include "tests/support/LogWatch.h"

#include <algorithm>

namespace testing::LogWatch {
namespace {

struct Line {
    std::string text;
    bool isUnclaimedError;
};

std::vector<Line> lines;
std::vector<std::string> allowed;

}  // namespace

int Take(std::string_view text) {
    int count = 0;
    for (Line& line : lines) {
        if (line.text.find(text) == std::string::npos) continue;
        line.isUnclaimedError = false;
        ++count;
    }
    return count;
}

void Allow(std::string_view text) {
    allowed.emplace_back(text);
}

std::vector<std::string> Lines() {
    std::vector<std::string> texts(lines.size());
    std::ranges::transform(lines, texts.begin(), &Line::text);
    return texts;
}

std::vector<std::string> Drain() {
    for (const std::string& text : allowed) Take(text);
    std::vector<std::string> errors;
    for (const Line& line : lines) {
        if (line.isUnclaimedError) errors.push_back(line.text);
    }
    // The allowances stay, so they still hold after a drain in mid-test; BeginTest clears them.
    lines.clear();
    return errors;
}

void BeginTest() {
    lines.clear();
    allowed.clear();
    engine::Log::SetObserver([](engine::Log::Level level, std::string_view text) {
        lines.push_back({std::string(text), level == engine::Log::Level::Error});
    });
}

std::vector<std::string> EndTest() {
    // Unhooked first, so nothing is added to the list while it is drained.
    engine::Log::SetObserver({});
    return Drain();
}

}  // namespace testing::LogWatch
