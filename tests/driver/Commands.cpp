/*
 * Turns lines of text into calls on the driver and answers them with JSON. RunCommands reads a
 * line, Answer splits off the name and looks it up among the queries, which return data, and then
 * among the actions, which return an empty object. The handlers take their words from a shared
 * Arguments object and throw when something does not fit. Answer turns such an exception into an
 * "error" field, so a bad line does not end the session.
 */
#include "tests/driver/Commands.h"

#include <iostream>
#include <map>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Strings.h"
#include "engine/json/Json.h"
#include "engine/ui/Survey.h"
#include "tests/driver/BoardView.h"

namespace testing {
namespace {

using namespace engine;

/// About thirty years, which is as far as any script needs to move the clock or the pointer.
constexpr double kLargestNumber = 1e9;

/// What follows a command's name, taken from the left. Each way of taking throws when the words do not fit.
class Arguments {
public:
    // Keeps a view, not a copy, so the line must outlive this object and the words taken from it.
    explicit Arguments(std::string_view text) : _rest(text) {}

    std::string_view Word() {
        // Takes everything and then puts back what follows the word. From "press 3 4" it returns
        // "press" and leaves " 3 4"; a last word leaves nothing.
        const std::string_view text = Rest();
        const std::string_view word = text.substr(0, text.find_first_of(" \t"));
        _rest = text.substr(word.size());
        return word;
    }

    std::string_view Rest() {
        // Emptying the rest here makes a further take throw instead of giving the same words
        // twice.
        const std::string_view text = strings::Trim(std::exchange(_rest, {}));
        if (text.empty()) throw std::invalid_argument("an argument is missing");
        return text;
    }

    double LastNumber() { return ToNumber(Rest()); }

    Vec2 Point() {
        const double x = ToNumber(Word());
        // Comes after the first word is taken, because LastNumber uses up whatever is left.
        return {x, LastNumber()};
    }

    void None() const {
        if (!strings::Trim(_rest).empty()) throw std::invalid_argument("too many arguments");
    }

private:
    static double ToNumber(std::string_view text) {
        const std::optional<double> number = strings::ParseDouble(text);
        // The limit applies to the size of the number, so 1e9 and -1e9 themselves still pass.
        if (!number || std::abs(*number) > kLargestNumber) {
            throw std::invalid_argument(fmt::format("'{}' is not a usable number", text));
        }
        return *number;
    }

    std::string_view _rest;
};

void Step(Driver& driver, Arguments& arguments) {
    const double seconds = arguments.LastNumber();
    if (seconds < 0) throw std::invalid_argument("time cannot run backwards");
    driver.Step(seconds);
}

void Key(Driver& driver, Arguments& arguments) {
    // Words end at blanks, so a key whose name has a space is written with an underscore:
    // "left_shift" becomes "left shift". A single letter is raised, "a" to "A".
    std::string name = strings::Replace(arguments.Word(), "_", " ");
    if (name.size() == 1) name = strings::ToUpper(name);
    const std::string_view direction = arguments.Rest();
    if (direction != "down" && direction != "up") throw std::invalid_argument("a key goes 'down' or 'up'");
    // The name may be moved while `direction` is compared, as that view points into the command
    // line and not into the name.
    driver.Key(std::move(name), direction == "down");
}

Json Stats(Driver& driver, Arguments& arguments) {
    // Checked first, since TakeStats starts the figures anew and a mistyped command would lose
    // them.
    arguments.None();
    const DriverStats stats = driver.TakeStats();
    return {{"frames", stats.frames},       {"cpuMsP50", stats.cpuMsP50},   {"cpuMsP99", stats.cpuMsP99},
            {"drawCalls", stats.drawCalls}, {"triangles", stats.triangles}, {"objects", stats.objects}};
}

Json Ui(Driver& /*driver*/, Arguments& arguments) {
    arguments.None();
    Json answer{{"texts", Json::array()}, {"controls", Json::array()}};
    for (const auto& [path, text] : ui::Survey::Texts()) answer["texts"].push_back({{"path", path}, {"text", text}});
    for (const auto& [path, point] : ui::Survey::Controls()) {
        answer["controls"].push_back({{"path", path}, {"x", point.x}, {"y", point.y}});
    }
    return answer;
}

Json Board(Driver& /*driver*/, Arguments& arguments) {
    arguments.None();
    return BoardView::Describe();
}

Json Pixel(Driver& /*driver*/, Arguments& arguments) {
    // Throws while there is no board, so this query answers with an error where "board" gives
    // empty lists.
    const Vec2 pixel = BoardView::PixelOf(arguments.Point());
    return {{"x", pixel.x}, {"y", pixel.y}};
}

// The handlers are plain function pointers, so the lambdas here cannot capture anything. In
// "release" the comma makes the check for surplus words run before the driver is touched.
const std::map<std::string_view, void (*)(Driver&, Arguments&)> kActions{
    {"step", Step},
    {"press", [](Driver& driver, Arguments& arguments) { driver.Press(arguments.Point()); }},
    {"move", [](Driver& driver, Arguments& arguments) { driver.Move(arguments.Point()); }},
    {"release", [](Driver& driver, Arguments& arguments) { arguments.None(), driver.Release(); }},
    {"key", Key},
    {"text", [](Driver& driver, Arguments& arguments) { driver.Type(arguments.Rest()); }},
    {"wheel", [](Driver& driver, Arguments& arguments) { driver.Wheel(static_cast<float>(arguments.LastNumber())); }},
    {"background", [](Driver& driver, Arguments& arguments) { driver.Background(arguments.LastNumber()); }},
    {"shot", [](Driver& driver, Arguments& arguments) { driver.Shot(arguments.Rest()); }},
};

const std::map<std::string_view, Json (*)(Driver&, Arguments&)> kQueries{
    {"board", Board},
    {"pixel", Pixel},
    {"stats", Stats},
    {"ui", Ui},
};

Json Answer(Driver& driver, std::string_view line) {
    try {
        // An empty line gets an answer too: Word finds nothing and throws, which gives the error
        // "an argument is missing".
        Arguments arguments(line);
        const std::string_view name = arguments.Word();
        if (kQueries.contains(name)) return kQueries.at(name)(driver, arguments);
        if (!kActions.contains(name)) throw std::invalid_argument(fmt::format("there is no command '{}'", name));
        kActions.at(name)(driver, arguments);
        return Json::object();
    } catch (const std::exception& error) {
        return {{"error", error.what()}};
    }
}

}  // namespace

void RunCommands(Driver& driver, std::istream& commands, std::ostream& answers) {
    std::string line;
    while (std::getline(commands, line) && strings::Trim(line) != "quit") {
        // The flush lets a program that waits for this answer read it before it sends the next
        // command.
        answers << json::Dump(Answer(driver, line)) << '\n' << std::flush;
    }
    // The answer to "quit" comes last, so that whoever reads it finds the save written.
    driver.Quit();
    // The stream still holds good if the loop ended on "quit", even without a line break after it.
    // At the end of the input the failed read has cleared that state, and no extra answer is
    // written.
    if (commands) answers << "{}\n" << std::flush;
}

}  // namespace testing
