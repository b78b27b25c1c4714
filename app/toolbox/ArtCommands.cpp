/*
 * Adds two command-line subcommands that read a text file and pass it to the art tools. Declaring
 * a command only binds its options to a shared set of arguments; the work happens in the callback,
 * once parsing has filled them in. Both go through WithText, so a failure is reported with the
 * name of the file.
 */
#include "app/toolbox/ArtCommands.h"

#include <memory>

#include <CLI/CLI.hpp>

#include "app/host/Studio.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/image/ImageFiles.h"
#include "tools/art/import/ModelFile.h"
#include "tools/art/preview/PreviewScene.h"

namespace app {
namespace {

using namespace engine;
namespace preview = PreviewStandaloneScripts;

constexpr Vec2i kPictureSize{1024, 1024};

struct Arguments {
    std::string file;
    std::string picture;
    bool showsGizmos = false;
};

/// Hands the file's text to `use`, and names the file in whatever goes wrong.
void WithText(const std::string& file, const std::function<void(const std::string&)>& use) {
    // Covers the reading as well as `use`, so a missing file and a fault in its content come out
    // in the same form, such as "a.json: the file cannot be read".
    try {
        const std::optional<std::string> text = files::Read(file);
        if (!text) throw std::runtime_error("the file cannot be read");
        use(*text);
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", file, error.what()));
    }
}

void ImportModel(const Arguments& arguments) {
    WithText(arguments.file,
             [](const std::string& text) { ::Quarrow::Quarrow_Art::Scripts::AssembleModel(text).ImportModel(); });
}

void PreviewLevel(const Arguments& arguments) {
    const auto gizmos = arguments.showsGizmos ? preview::Gizmos::Shown : preview::Gizmos::Hidden;
    WithText(arguments.file, [gizmos](const std::string& text) { preview::StagePreview(text, gizmos); });
    // The level has to be staged first, since the studio draws what is in the scene by then. If
    // staging throws, no picture is written.
    SavePng(Studio(kPictureSize).Picture(), arguments.picture);
    Log::Info("Wrote {}", arguments.picture);
}

}  // namespace

void AddArtCommands(CLI::App& program) {
    // The options write into this struct and the callbacks read it during parsing, after this
    // function has returned. The callbacks' copies of the pointer keep it alive until then. Both
    // commands can share `file` because a run takes just one subcommand.
    const auto arguments = std::make_shared<Arguments>();

    CLI::App* importing = program.add_subcommand("import-model", "Print the record of slots of a brick model");
    importing->add_option("model", arguments->file, "A model such as tools/art/samples/Gatehouse.json")->required();
    importing->callback([arguments] { ImportModel(*arguments); });

    CLI::App* previewing = program.add_subcommand("preview-level", "Draw an artist's level description");
    previewing->add_option("level", arguments->file, "A level such as tools/art/samples/Courtyard.json")->required();
    previewing->add_option("picture", arguments->picture, "The PNG file to write")->required();
    previewing->add_flag("--gizmos", arguments->showsGizmos, "Mark holes in yellow and obstacles in red");
    previewing->callback([arguments] { PreviewLevel(*arguments); });
}

}  // namespace app
