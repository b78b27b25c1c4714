/*
 * Prepares a save, a clock and remote values, then waits on what the screen shows. The seeds must
 * be set before StartAtHome, because they apply to the next start.
 */
#include "tests/support/HomeScenario.h"

#include "engine/core/Strings.h"
#include "engine/ui/Survey.h"

namespace testing {
namespace {

constexpr double kShortcutCheckSeconds = 2.6;

}  // namespace

HomeScenario::HomeScenario() {
    // Noon on 15 January 2027 lies inside the season that SeedSeason dates from 1 to 31 January.
    options.clock = platform::DateTime::FromLocal(2027, 1, 15, 12);
    SeedPlayer(
        fmt::format(R"({{"currentLevel": 15, "coinInfo": {{"earnedCoin": {}}}, "boosterUnlocked": [true, true, true],
        "dayAndSession": {{"sessionCount": 3, "dayCount": 1}}}})",
                    kCoins));
}

void HomeScenario::SeedSeason(std::string_view members) const {
    SeedPlayer(
        R"({"lunetData": {"userStartLunet": true, "startDate": "2027-01-01", "endDate": "2027-01-31T23:59:59"}})");
    SeedPlayer(fmt::format(R"({{"lunetData": {}}})", members));
}

void HomeScenario::WithoutSeason() const {
    // The window closed in 2020, seven years before the scenario's clock, so no season can be
    // open.
    SetServices(R"({"remoteConfig": {"values": {"lunetStartDate": "2020-01-01", "lunetEndDate": "2020-01-31"}}})");
}

void HomeScenario::StartAtHome() {
    Start();
    WaitAtHome();
}

void HomeScenario::WaitAtHome() {
    WaitForControl("OpenSetting");
    (*this)->Step(kShortcutCheckSeconds);
}

void HomeScenario::Collect() {
    Tap("IAPSuccessPanel/OnContinue");
    WaitUntil("the reveal to close", [this] { return !Shows("Rewards"); });
}

std::vector<std::string> HomeScenario::Revealed() {
    WaitForControl("IAPSuccessPanel/OnContinue");
    std::vector<std::string> amounts;
    for (const auto& [path, text] : engine::ui::Survey::Texts()) {
        // The path test leaves out amounts that other panels show.
        if (engine::strings::Contains(path, "IAPSuccessPanel") && path.ends_with("/Amount")) amounts.push_back(text);
    }
    return amounts;
}

}  // namespace testing
