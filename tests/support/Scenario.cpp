/*
 * Drives a whole game for a test: it prepares the data folder, launches the driver on it, finds
 * texts and controls through the survey of the screen, and reads back what the game saved.
 * Settings, resources and the seeded player must be in place before Launch, which builds the
 * driver from `options`. Every wait goes through WaitUntil, which checks a condition and steps one
 * frame at a time. The calls that need a running game throw if there is no driver.
 */
#include "tests/support/Scenario.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Screen.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Survey.h"
#include "game/flow/SceneNames.h"
#include "platform/desktop/SqlitePrefs.h"
#include "tests/support/LogWatch.h"

namespace testing {
namespace {

using namespace engine;
using platform::desktop::SqlitePrefs;

constexpr std::string_view kSaveKey = "SaveData";
constexpr int kLongestSettlingFrames = 60;

// Cuts from each `<` to the next `>`: "<b>Level</b> 5" becomes "Level 5". A `<` that is never
// closed stays, with all that follows it.
std::string WithoutTags(std::string text) {
    for (std::size_t open = 0; (open = text.find('<', open)) != std::string::npos;) {
        const std::size_t close = text.find('>', open);
        if (close == std::string::npos) break;
        text.erase(open, close - open + 1);
    }
    return text;
}

/// Whether `path` passes through all the objects of `name`, in order.
bool PassesThrough(std::string_view path, std::string_view name) {
    // Other objects may lie between the wanted ones: "Canvas/FailPanel/Box/OnGiveUp" passes
    // through "FailPanel/OnGiveUp", but not through "OnGiveUp/FailPanel", because each search
    // starts behind the last match.
    const std::vector<std::string_view> objects = strings::Split(path, '/');
    auto next = objects.begin();
    return std::ranges::all_of(strings::Split(name, '/'), [&](std::string_view wanted) {
        next = std::find(next, objects.end(), wanted);
        if (next == objects.end()) return false;
        ++next;
        return true;
    });
}

}  // namespace

Scenario::Scenario() {
    options.game.dataDir = _data.Path();
    options.game.resources = _resources.Path();
    LogWatch::Allow("[Ads] Raw data is empty or null.");  // without a remote ad record, the built-in ad units serve
}

void Scenario::SetServices(std::string_view text) const {
    _data.Write("services.json", text);
}

void Scenario::SetResource(const std::string& name, std::string_view content) const {
    _resources.Write(name, content);
}

void Scenario::SeedPlayer(std::string_view members) const {
    Json player = SavedPlayer();
    // A merge patch keeps what it does not name: `{"lifeInfo": {"life": 1}}` leaves the other
    // members of lifeInfo alone, while a null removes a member.
    player.merge_patch(json::Parse(members));
    // The player is stored as JSON text inside the outer JSON, so it is dumped twice;
    // SavedPlayerIn parses twice to match. The time is that of the next launch's clock.
    const Json save{{"saveTimeStamp", options.clock.ToRoundTripText()},
                    {"serializableObjectDatas", Json::array({json::Dump(player)})}};
    SqlitePrefs(_data.Path() / "prefs.db").SetString(kSaveKey, json::Dump(save));
}

void Scenario::Launch() {
    // This destroys a driver that is still there before it builds the new one.
    _driver.emplace(options);
}

void Scenario::Start() {
    Launch();
    WaitUntil("the game scene", [] { return Scenes::ActiveName() == Corvane::Quarrow::Scripts::kGameScene; });
}

void Scenario::Restart(double secondsAway) {
    _driver.value().Quit();
    // The new clock must be read from the old driver before Start replaces it.
    options.clock = _driver->Now() + round<platform::TimeSpan>(std::chrono::duration<double>(secondsAway));
    Start();
}

bool Scenario::Shows(std::string_view text) const {
    return std::ranges::any_of(ui::Survey::Texts(), [&](const auto& shown) { return WithoutTags(shown.text) == text; });
}

std::string Scenario::TextOf(std::string_view name) const {
    for (const auto& [path, text] : ui::Survey::Texts()) {
        if (PassesThrough(path, name)) return WithoutTags(text);
    }
    return {};
}

std::optional<Vec2> Scenario::FindControl(std::string_view name) const {
    // The last name must be the control's own object, not just an ancestor. The slash keeps "Btn"
    // from matching "collectBtn". TextOf is looser and also takes a text further inside.
    const std::string ending = fmt::format("/{}", strings::Split(name, '/').back());
    for (const auto& [path, screenPoint] : ui::Survey::Controls()) {
        if (path.ends_with(ending) && PassesThrough(path, name)) return Vec2(screenPoint);
    }
    return std::nullopt;
}

std::string Scenario::DescribeScreen() {
    std::string description;
    for (const auto& [path, text] : ui::Survey::Texts()) description += fmt::format("\n  text {}: {}", path, text);
    for (const auto& control : ui::Survey::Controls()) description += fmt::format("\n  control {}", control.path);
    return description;
}

// Time is counted in the game's frames, not on a real clock. If the condition already holds, no
// frame runs.
void Scenario::WaitUntil(std::string_view what, const std::function<bool()>& condition, double seconds) {
    for (double waited = 0; !condition(); waited += Driver::kFrameSeconds) {
        if (waited > seconds) throw std::runtime_error(fmt::format("Waited in vain for {}{}", what, DescribeScreen()));
        _driver.value().Step(Driver::kFrameSeconds);
    }
}

void Scenario::WaitForText(std::string_view text, double seconds) {
    WaitUntil(fmt::format("the text '{}'", text), [&] { return Shows(text); }, seconds);
}

Vec2 Scenario::WaitForControl(std::string_view name, double seconds) {
    WaitUntil(fmt::format("the control '{}'", name), [&] { return CanTap(name); }, seconds);
    // No frame has run since CanTap found the control, so it is still there.
    return *FindControl(name);
}

void Scenario::Tap(std::string_view name) {
    // Like a player, let a control that is still flying in arrive.
    Vec2 point = WaitForControl(name);
    // Stops once the control is at the same point two frames in a row. One that never rests is
    // tapped where it was last seen, after 60 frames at most.
    for (int frame = 0; frame < kLongestSettlingFrames; ++frame) {
        _driver->Step(Driver::kFrameSeconds);
        const Vec2 earlier = point;
        point = WaitForControl(name);
        if (point == earlier) break;
    }
    TapAt(point);
}

// Press and release each get a frame of their own, so the game sees them one after the other.
void Scenario::TapAt(Vec2 pixel) {
    _driver.value().Press(pixel);
    _driver->Step(Driver::kFrameSeconds);
    _driver->Release();
    _driver->Step(Driver::kFrameSeconds);
}

void Scenario::ScrollTo(std::string_view control) {
    (*this)->Step(0.7);
    (*this)->Move(Vec2(Screen::Size()) * Vec2(0.5f, 0.7f));
    // The condition does the scrolling: each check that fails turns the wheel and lets 0.3 seconds
    // pass. WaitUntil does not count those, only its own single frames, so the limit of 1 bounds
    // the number of turns and not the time spent.
    WaitUntil(
        control,
        [&] {
            if (CanTap(control)) return true;
            (*this)->Wheel(-2);
            (*this)->Step(0.3);
            return false;
        },
        1);
}

void Scenario::PressKey(const std::string& name) {
    // As with TapAt, down and up fall into separate frames.
    for (const bool isDown : {true, false}) {
        _driver.value().Key(name, isDown);
        _driver->Step(Driver::kFrameSeconds);
    }
}

std::string Scenario::SavedText(std::string_view key) const {
    return SqlitePrefs(_data.Path() / "prefs.db").GetString(key);
}

Json Scenario::SavedPlayer() const {
    return SavedPlayerIn(_data.Path());
}

Json SavedPlayerIn(const std::filesystem::path& dataFolder) {
    const std::string save = SqlitePrefs(dataFolder / "prefs.db").GetString(kSaveKey);
    // A new install has no save yet; the empty object lets SeedPlayer patch it all the same.
    if (save.empty()) return Json::object();
    return json::Parse(json::Parse(save).at("serializableObjectDatas").at(0).get<std::string>());
}

std::vector<Json> Scenario::Journal(std::string_view service, std::string_view call) const {
    return ReadJournal(_data.Path(), service, call);
}

std::vector<Json> Scenario::Events(std::string_view name) const {
    std::vector<Json> events;
    for (Json& entry : Journal("analytics", "logEvent")) {
        // The journal was read afresh for this call, so its entries can be moved from.
        if (entry["name"] == name) events.push_back(std::move(entry["params"]));
    }
    return events;
}

}  // namespace testing
