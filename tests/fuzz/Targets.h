#pragma once

#include <array>
#include <ostream>
#include <string_view>

/// The doors through which outside text reaches the game. Each takes any bytes at all. It may refuse them or log
/// errors, but it must not crash, hang or throw, and no engine guard may catch anything.
namespace testing::fuzz {

/// Each of these reads a file, builds its board and plays on it.
void Level(std::string_view file);
void Stage(std::string_view file);
void OldConfig(std::string_view file);

/// Each of these starts the whole game and plays a little.
void Save(std::string_view storedText);
/// An object of values by remote key.
void RemoteValues(std::string_view values);
/// An array of `{"status", "headers", "body"}`, with which the server answers in turn, over and over.
void ServerReplies(std::string_view replies);

void FloorTable(std::string_view table);
void RichText(std::string_view markup);

struct Target {
    /// Also the name of its folder of cases.
    std::string_view name;
    void (*take)(std::string_view input);
    bool takesJson = true;

    friend void PrintTo(const Target& target, std::ostream* out) { *out << target.name; }
};

inline constexpr std::array kTargets{
    Target{"level", Level},
    Target{"stage", Stage},
    Target{"old_config", OldConfig},
    Target{"save", Save},
    Target{"remote_values", RemoteValues},
    Target{"server_replies", ServerReplies},
    Target{"floor_table", FloorTable, false},
    Target{"rich_text", RichText, false},
};

/// Gives the input to the target in a run of its own, and throws for what a guard has caught. The log must be watched.
void Run(const Target& target, std::string_view input);

}  // namespace testing::fuzz
