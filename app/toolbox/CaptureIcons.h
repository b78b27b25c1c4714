#pragma once

namespace CLI {
class App;
}

namespace app {

/// Adds the subcommand `capture-icons`, which draws each seat shape from above into a PNG file.
void AddCaptureIconsCommand(CLI::App& program);

}  // namespace app
