#include <csignal>

#include <gmock/gmock.h>

#include "tests/app/VirtualScreen.h"
#include "tests/driver/BoardView.h"
#include "tests/driver/Finger.h"
#include "tests/support/Scenario.h"

namespace testing {
namespace {

using engine::Vec2;
using engine::Vec2i;

constexpr Vec2i kSize{270, 480};
constexpr Vec2i kSeatStart{2, 0};
constexpr Vec2i kSeatGoal{2, 6};

/// Where to put the pointer in the first level, as the driver finds it at the same size.
struct Route {
    std::vector<Vec2i> drag;
    Vec2i collect;
};

Route Rehearse() {
    Scenario game;
    game.options.game.size = kSize;
    game.Start();
    game.WaitUntil("the board", [] { return BoardView::Board().IsBoardReady(); });

    Route route;
    for (Vec2i cell = kSeatStart; cell.y <= kSeatGoal.y; ++cell.y) route.drag.emplace_back(BoardView::PixelOf(cell));
    Finger(*game).Drag(0, {kSeatGoal});
    game.WaitForControl("collectBtn");
    game->Step(1);
    route.collect = game.WaitForControl("collectBtn");
    return route;
}

std::string MoveTo(Vec2i pixel) {
    return fmt::format("mousemove {} {}", pixel.x, pixel.y);
}

TEST(RealWindow, TheMouseWinsTheFirstLevelAndMinimisingAndSignalsSave) {
    const Route route = Rehearse();
    const VirtualScreen screen(kSize);
    const Scenario files;  // only reads what the real game writes
    Process game({Process::Built("quarrow"), "--data-dir", files.Folder().Path(), "--size",
                  fmt::format("{}x{}", kSize.x, kSize.y)},
                 screen.Environment());

    // The test cannot see when the game starts to take each input, so it repeats it until it has had its effect.
    const auto repeatUntil = [&](const std::string& input, const char* event, std::size_t count) {
        return Eventually(
                   [&] { return files.Events(event).size() >= count || game.HasEnded() || !screen.Act(input); }) &&
               files.Events(event).size() >= count;
    };
    std::string drag = MoveTo(route.drag.front()) + " mousedown 1";
    for (const Vec2i& pixel : route.drag) drag += " sleep 0.15 " + MoveTo(pixel);
    ASSERT_TRUE(repeatUntil(drag + " sleep 1 mouseup 1", "level_track", 2)) << game.Errors();
    EXPECT_EQ(files.Events("level_track")[1]["result"], "_win");

    const std::size_t earlierPayments = files.Events("soft_currency").size();
    ASSERT_TRUE(repeatUntil(MoveTo(route.collect) + " click 1 sleep 0.2", "soft_currency", earlierPayments + 1));

    // With no window manager, hiding the window is what minimising comes to.
    ASSERT_TRUE(screen.Act("search --name ^Quarrow$ windowunmap"));
    EXPECT_TRUE(Eventually([&] { return files.SavedPlayer()["currentLevel"] == 1 || game.HasEnded(); }));
    const std::string savedInBackground = files.SavedText("SaveData");

    game.Signal(SIGINT);
    EXPECT_EQ(game.ExitCode(), 0) << game.Errors();
    EXPECT_NE(files.SavedText("SaveData"), savedInBackground);
    EXPECT_EQ(files.SavedPlayer()["currentLevel"], 1);
    EXPECT_THAT(files.Folder().Read("quarrow.log"), Not(HasSubstr("Unhandled exception")));
}

}  // namespace
}  // namespace testing
