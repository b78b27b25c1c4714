/*
 * Registers a subcommand whose callback reads stage texts into an importer, from the named files
 * or else from the database's list. It then reports on one stage or checks them all.
 */
#include "tools/commands/CheckStages.h"

#include <memory>

#include <CLI/CLI.hpp>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "tools/stages/DataImporter.h"

namespace Corvane::Quarrow::Scripts::TarnwickData {
namespace {

struct Arguments {
    std::vector<std::string> files;
    // Unset asks for the batch check. It is optional because 0 is a valid stage number.
    std::optional<int> stage;
};

void CheckStages(const Arguments& arguments) {
    DataImporter importer{.database = &Database::Instance()};
    const bool hasFiles = !arguments.files.empty();
    for (const std::string& name : hasFiles ? arguments.files : importer.database->stageDataJsons) {
        // The size before the push is this stage's index, so the first one is logged as 0, and the
        // logged number is the one that --stage takes.
        Log::Info("Stage {} is {}", importer.CatGatesTextAssets.size(), name);
        std::optional<std::string> text = hasFiles ? files::Read(name) : Resources::Read(name);

        // The batch check only warns of a file that it skips, and such a run must not pass.
        if (!DataImporter::HoldsText(text)) Log::Error("There is no stage in {}", name);
        // An absent text is stored as well; leaving it out would shift the later stages away from
        // their logged numbers.
        importer.CatGatesTextAssets.push_back(std::move(text));
    }
    arguments.stage ? importer.LoadStageData(*arguments.stage) : importer.BatchCheckAllStages();
}

}  // namespace

void AddCheckStagesCommand(CLI::App& program) {
    // The parser writes into these fields and runs the callback after this function has returned,
    // so the callback's shared pointer keeps them alive.
    const auto arguments = std::make_shared<Arguments>();
    CLI::App* command = program.add_subcommand("check-stages", "Check that stage files can be imported");
    command->add_option("files", arguments->files, "Stage files (default: those that the level editor offers)");
    command->add_option("--stage", arguments->stage, "Report in full on this one of them, counted from 0");
    command->callback([arguments] { CheckStages(*arguments); });
}

}  // namespace Corvane::Quarrow::Scripts::TarnwickData
