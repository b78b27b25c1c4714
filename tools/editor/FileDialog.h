#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "engine/devui/Panel.h"
#include "game/Prelude.h"

namespace Corvane::Quarrow::Scripts::LevelEditor {

/// Lets the user pick or name one JSON file. Each opening ends in exactly one of its two callbacks, and the next one
/// starts in the folder where it left off.
class FileDialog final : public devui::Panel {
public:
    struct Request {
        std::string title;
        std::string buttonText;
        /// What the name field starts with. A name with a "*" in it picks nothing.
        std::string fileName;
        Owner owner;
        std::function<void(const std::filesystem::path&)> onPick;
        std::function<void()> onCancel;
    };

    void Open(Request request);
    bool IsOpen() const { return _request.has_value(); }

private:
    struct Entry {
        bool isFile;
        std::string name;

        auto operator<=>(const Entry&) const = default;
    };

    void Draw(devui::Gui& gui) override;
    void DrawEntries(devui::Gui& gui);
    void Enter(const std::filesystem::path& folder);
    void Confirm();
    void Finish(const std::optional<std::filesystem::path>& picked);

    std::optional<Request> _request;
    std::filesystem::path _folder;
    std::vector<Entry> _entries;
};

}  // namespace Corvane::Quarrow::Scripts::LevelEditor
