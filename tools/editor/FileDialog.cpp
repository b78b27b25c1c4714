/*
 * Holds at most one pending request and carries it to a single callback. Open stores the request
 * and lists a folder, and Draw then works on it each time it is called, with every row click or
 * button changing the same _request, _folder and _entries. A pick goes through Confirm and a
 * cancel goes straight to Finish, which empties _request, hides the object and calls back.
 */
#include "tools/editor/FileDialog.h"

#include <algorithm>

#include "engine/core/Strings.h"

namespace Corvane::Quarrow::Scripts::LevelEditor {

namespace fs = std::filesystem;

void FileDialog::Open(Request request) {
    // A request that is still pending gets its onCancel before the new one replaces it.
    if (_request) Finish(std::nullopt);
    _request = std::move(request);
    Enter(_folder.empty() ? "." : _folder);
    Object().SetActive(true);
}

void FileDialog::Draw(devui::Gui& gui) {
    constexpr int kLinesBelowList = 2;
    if (!_request) return;
    const bool isClosed = gui.TitleBar(_request->title);
    gui.Text(_folder.string());
    gui.List("Files", [&] { DrawEntries(gui); }, 1, kLinesBelowList);
    gui.TextField("Name", _request->fileName);
    const bool isCancelled = gui.Button("Cancel", 0.5f);
    gui.SameLine();
    if (gui.Button(_request->buttonText)) {
        Confirm();
    } else if (isClosed || isCancelled) {
        Finish(std::nullopt);
    }
}

void FileDialog::DrawEntries(devui::Gui& gui) {
    std::optional<fs::path> nextFolder;
    if (gui.Row("..")) nextFolder = _folder.parent_path();
    for (const auto& [isFile, name] : _entries) {
        if (!gui.Row(isFile ? name : name + "/", isFile && name == _request->fileName)) continue;
        if (isFile) {
            _request->fileName = name;
        } else {
            nextFolder = _folder / name;
        }
    }
    // Enter rebuilds _entries, so the move has to wait until the loop over them has ended.
    if (nextFolder) Enter(*nextFolder);
}

void FileDialog::Enter(const fs::path& folder) {
    std::error_code error;
    // Makes the path absolute, so that ".." has a parent to go to; a starting "." alone has none.
    // If it cannot be resolved, the folder is kept as given.
    const fs::path resolved = fs::canonical(folder, error);
    _folder = error ? folder : resolved;
    _entries.clear();
    for (fs::directory_iterator entry(_folder, error); entry != fs::directory_iterator(); entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        const bool isFile = !entry->is_directory(error);
        if (!name.starts_with('.') && (!isFile || name.ends_with(".json"))) _entries.push_back({isFile, name});
    }
    // Compares isFile first and false sorts before true, so folders come before files, each group
    // by name.
    std::ranges::sort(_entries);
}

void FileDialog::Confirm() {
    if (_request->fileName.empty() || strings::Contains(_request->fileName, "*")) return;
    const fs::path path = _folder / _request->fileName;
    std::error_code error;
    // A typed folder name is entered instead of picked, and the dialog stays open.
    if (!fs::is_directory(path, error)) return Finish(path);
    Enter(path);
    _request->fileName.clear();
}

void FileDialog::Finish(const std::optional<fs::path>& picked) {
    // The request leaves _request before any callback runs, so a callback may call Open again
    // without cancelling itself.
    const Request request = std::exchange(_request, std::nullopt).value();
    Object().SetActive(false);
    if (request.owner.IsAlive()) picked ? request.onPick(*picked) : request.onCancel();
}

}  // namespace Corvane::Quarrow::Scripts::LevelEditor
