#pragma once

#include <functional>

#include "engine/json/Json.h"
#include "tests/driver/Driver.h"
#include "tests/support/JournalReader.h"
#include "tests/support/TempFolder.h"

namespace testing {

/// A player's install on a temporary data folder, played through the driver. What waits for the game runs frames until
/// it is there, and throws with a description of the screen when it never comes.
///
/// A control is named by its object, after any of its ancestors: "collectBtn" or "FailPanel/OnGiveUp". A text is
/// matched whole, without its tags.
class Scenario {
public:
    static constexpr double kPatience = 30;

    Scenario();

    /// For the next start.
    DriverOptions options;

    /// Writes `services.json`.
    void SetServices(std::string_view text) const;
    /// Puts a file in front of the built-in resource of that name.
    void SetResource(const std::string& name, std::string_view content) const;
    /// Changes the saved player's members, e.g. `{"currentLevel": 20, "lifeInfo": {"life": 1}}`, while the game is not
    /// running. On a new install the other members get their defaults.
    void SeedPlayer(std::string_view members) const;

    /// Starts the game at its loading scene.
    void Launch();
    /// Starts the game and waits for the game scene.
    void Start();
    /// Quits, and starts again on the same folder that many seconds later.
    void Restart(double secondsAway = 0);
    /// Ends the game without its quit steps.
    void Kill() { _driver.reset(); }

    Driver& operator*() { return _driver.value(); }
    Driver* operator->() { return &**this; }

    bool Shows(std::string_view text) const;
    /// What the visible text object of that name, or the first one inside it, reads; empty when there is none.
    std::string TextOf(std::string_view name) const;
    std::optional<engine::Vec2> FindControl(std::string_view name) const;
    bool CanTap(std::string_view name) const { return FindControl(name).has_value(); }
    /// Every text and control, a line each, for the message of a failure.
    static std::string DescribeScreen();

    void WaitUntil(std::string_view what, const std::function<bool()>& condition, double seconds = kPatience);
    void WaitForText(std::string_view text, double seconds = kPatience);
    engine::Vec2 WaitForControl(std::string_view name, double seconds = kPatience);

    /// Waits for the control and taps it.
    void Tap(std::string_view name);
    void TapAt(engine::Vec2 pixel);
    /// Scrolls the list on screen down until the control can be tapped.
    void ScrollTo(std::string_view control);
    /// Needs `options.game.dev`.
    void PressKey(const std::string& name);

    /// These read the files, as they are at the end of the last frame.
    std::string SavedText(std::string_view key) const;
    engine::Json SavedPlayer() const;
    std::vector<engine::Json> Journal(std::string_view service = {}, std::string_view call = {}) const;
    /// The parameters of each analytics event of that name.
    std::vector<engine::Json> Events(std::string_view name) const;

    const TempFolder& Folder() const { return _data; }

private:
    TempFolder _data;
    TempFolder _resources;
    std::optional<Driver> _driver;
};

/// The player as the save in that data folder has it; empty when there is none.
engine::Json SavedPlayerIn(const std::filesystem::path& dataFolder);

}  // namespace testing
