/*
 * Takes one folder, creates it where needed and writes the effects and then the music into it. A
 * wrong argument count exits with 2, and an exception with 1 after a message.
 */
#include <exception>
#include <filesystem>

#include <fmt/format.h>

#include "contentgen/sounds/Effects.h"
#include "contentgen/sounds/Music.h"

int main(int argumentCount, char** arguments) {
    // Fixed, so that every run draws the same noise.
    constexpr unsigned kSeed = 20271;
    if (argumentCount != 2) {
        fmt::print(stderr, "Usage: quarrow-sounds FOLDER\nThe game's sounds are in Assets/Quarrow/Resources/Sounds.\n");
        return 2;
    }
    try {
        const std::filesystem::path folder = arguments[1];
        std::filesystem::create_directories(folder);
        contentgen::sounds::WriteEffects(folder, kSeed);
        contentgen::sounds::WriteMusic(folder / "Music.wav", kSeed);
    } catch (const std::exception& error) {
        fmt::print(stderr, "Cannot write the sounds into {}: {}\n", arguments[1], error.what());
        return 1;
    }
}
