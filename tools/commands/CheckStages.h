#pragma once

namespace CLI {
class App;
}

namespace Corvane::Quarrow::Scripts::TarnwickData {

/// Adds the subcommand `check-stages`, which runs the stage checker on files or on the database's own stages.
void AddCheckStagesCommand(CLI::App& program);

}  // namespace Corvane::Quarrow::Scripts::TarnwickData
