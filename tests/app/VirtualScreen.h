#pragma once

#include <set>

#include <fmt/format.h>

#include "engine/core/Math.h"
#include "engine/core/Strings.h"
#include "tests/support/Process.h"

namespace testing {

/// An X server of its own for one test, with no window manager. A window of the screen's size covers it exactly.
class VirtualScreen {
public:
    explicit VirtualScreen(engine::Vec2i size)
        : _server({"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-noreset", "-fbdir", _files.Path(), "-screen", "0",
                   fmt::format("{}x{}x24", size.x, size.y)}),
          _pixelCount(size.x * size.y) {
        if (!Eventually([this] { return _server.Output().ends_with('\n') || _server.HasEnded(); }) ||
            _server.HasEnded()) {
            throw std::runtime_error("Xvfb did not start: " + _server.Errors());
        }
    }

    /// What a program needs to show itself here, and nowhere else, in silence.
    Process::Environment Environment() const {
        return {{"DISPLAY", fmt::format(":{}", engine::strings::Trim(_server.Output()))},
                {"WAYLAND_DISPLAY", std::nullopt},
                {"SDL_VIDEODRIVER", std::nullopt},
                {"ALSOFT_DRIVERS", "null"}};
    }

    /// Acts as the user, by a chain of xdotool commands.
    bool Act(std::string_view commands) const {
        std::vector<std::string> words{"xdotool"};
        for (const std::string_view word : engine::strings::Split(commands, ' ')) words.emplace_back(word);
        return Process(words, Environment()).ExitCode() == 0;
    }

    /// How many different colours are on the screen.
    std::size_t ColorCount() const {
        // The server keeps its picture in a file that ends with the pixels, four bytes each.
        const std::string file = _files.Read("Xvfb_screen0");
        std::set<std::string_view> colors;
        for (std::size_t i = 1; i <= _pixelCount; ++i)
            colors.insert(std::string_view(file).substr(file.size() - 4 * i, 3));
        return colors.size();
    }

private:
    TempFolder _files;
    Process _server;
    std::size_t _pixelCount;
};

}  // namespace testing
