#pragma once

namespace CLI {
class App;
}

namespace app {

/// Adds the subcommands `import-model`, which prints a brick model's record, and `preview-level`, which draws a board.
void AddArtCommands(CLI::App& program);

}  // namespace app
