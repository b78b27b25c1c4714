/*
 * Runs the random player from several beginnings and then judges whether the game's memory stays
 * level. The first half of the time allows restarts and serves to find faults; the second is one
 * unbroken session whose footprints go to ExpectLevel. The environment can set the length and the
 * seed, and without it a run takes four minutes of game time.
 */
#include <numeric>

#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "engine/json/FieldTable.h"
#include "tests/robustness/RandomPlayer.h"
#include "tests/robustness/Setting.h"
#include "tests/support/LogWatch.h"

namespace testing {
namespace {

using Footprint = RandomPlayer::Footprint;

// A null player means that no save is laid down, and then levelsWon has no effect on the save.
struct Beginning {
    const char* name;
    int levelsWon;
    const char* player;
    const char* services;
};

// PrintToStringParamName makes the test names from this, so the names must be unique and consist
// of letters, digits and underscores.
void PrintTo(const Beginning& beginning, std::ostream* out) {
    *out << beginning.name;
}

constexpr Beginning kBeginnings[] = {
    {"AFreshFolder", 0, nullptr, "{}"},
    {"Level30", 29, R"({"boosterUnlocked": [true, true, true], "boosterOwned": [5, 5, 5]})",
     R"({"remoteConfig": {"values": {"lunetStartDate": "2020-01-01", "lunetEndDate": "2020-01-31",
                                     "bannerEnable": true}}})"},
    {"ARunningSeason", 60,
     R"({"boosterUnlocked": [true, true, true], "lunetData": {"userStartLunet": true, "totalStarsCollected": 25,
         "startDate": "2027-01-01", "endDate": "2027-01-31T23:59:59"}})",
     "{}"},
};

void Prepare(const Scenario& game, const Beginning& beginning) {
    // Without a server, the request to delete the player's data fails.
    for (const char* refusal : {"/user-profile/by-user-id/", "Failed to delete"}) LogWatch::Allow(refusal);
    game.SetServices(beginning.services);
    if (!beginning.player) return;
    // The levels count from 0: with 29 won, 0 to 28 are played and 29 is the current one.
    std::vector<int> played(beginning.levelsWon);
    std::iota(played.begin(), played.end(), 0);
    game.SeedPlayer(beginning.player);
    game.SeedPlayer(fmt::format(R"({{"currentLevel": {}, "playedLevels": {}}})", beginning.levelsWon,
                                engine::json::ToText(played)));
}

/// Levels differ in size, and pools and screens are filled when first needed, so an amount may swing and take steps.
/// What gives a leak away is that its least value rises from each quarter of the session to the next.
template <class Amount>
void ExpectLevel(std::string_view name, std::span<const Footprint> session, Amount Footprint::* amount, double noise) {
    constexpr std::size_t kQuarters = 4;
    constexpr std::size_t kLevelsToTell = 4;
    // Needs at least one footprint, which Play provides by winning its first level.
    const auto [least, most] = std::ranges::minmax(session | std::views::transform(amount));
    fmt::print("{} in the last session: {} to {}\n", name, least, most);
    EXPECT_LT(most, least * 1.5) << name;

    // Levels left over by the division are not looked at here: of 19, each quarter gets 4 and the
    // last 3 drop out.
    const std::size_t length = session.size() / kQuarters;
    // Below 16 levels the quarters are too short to tell a trend, and the limit above is the sole
    // check.
    if (length < kLevelsToTell) return;
    std::array<double, kQuarters> floors{};
    for (std::size_t i = 0; i < kQuarters; ++i)
        floors[i] = std::ranges::min(session.subspan(i * length, length), {}, amount).*amount;
    fmt::print("    the least of each quarter: {}\n", fmt::join(floors, ", "));
    const auto isLevel = [&](double earlier, double later) { return later - earlier < noise; };
    // Finding no level step means that all three rose by the noise or more. With a noise of 100,
    // least values of 1000, 1150, 1300 and 1450 fail, while 1000, 1150, 1200 and 1400 pass because
    // of the rise by 50.
    EXPECT_NE(std::ranges::adjacent_find(floors, isLevel), floors.end()) << name << " keep rising";
}

class RandomPlayerFrom : public TestWithParam<Beginning> {};

TEST_P(RandomPlayerFrom, BreaksAndLosesNothing) {
    const double seconds = Setting("QUARROW_SOAK_MINUTES", 4) * 60.0;
    Scenario game;
    game.options.seed = Setting("QUARROW_SOAK_SEED", 1);
    Prepare(game, GetParam());
    game.Start();
    // Adding the levels won gives each beginning its own course of play under the same seed.
    RandomPlayer player(game, game.options.seed + GetParam().levelsWon);

    std::vector<Footprint> session;
    try {
        // The footprints of this half are dropped, since restarts in between would make them
        // incomparable.
        player.Play(seconds / 2, RandomPlayer::Restarts::Allowed);
        session = player.Play(seconds / 2, RandomPlayer::Restarts::None);
    } catch (const std::exception& fault) {
        // Leaves the test, so the footprints are not judged after a fault. The time and the screen
        // help to find the place again with the same seed.
        FAIL() << "After " << player.Done().seconds << " s: " << fault.what() << Scenario::DescribeScreen();
    }

    fmt::print("{:.0f} minutes, {} wins, {} restarts, {} controls tried\n", player.Done().seconds / 60,
               player.Done().wins, player.Done().restarts, player.ControlsTried());
    // The last argument is the rise between quarters that still passes as noise, in objects here
    // and in bytes below.
    ExpectLevel("objects", session, &Footprint::objects, 100);
    ExpectLevel("heap bytes", session, &Footprint::heapBytes, 250'000);
}

INSTANTIATE_TEST_SUITE_P(Soak, RandomPlayerFrom, ValuesIn(kBeginnings), PrintToStringParamName());

}  // namespace
}  // namespace testing
