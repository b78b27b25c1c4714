#pragma once

#include <vector>

#include "engine/core/Resources.h"
#include "tests/support/TempFolder.h"

namespace testing {

/// A temporary folder that is searched before the shipped resources for as long as it lives.
class ExtraResources : public TempFolder {
public:
    ExtraResources() {
        std::vector<std::filesystem::path> folders = _before;
        folders.insert(folders.begin(), Path());
        engine::Resources::SetFolders(std::move(folders));
    }
    ~ExtraResources() { engine::Resources::SetFolders(_before); }

private:
    std::vector<std::filesystem::path> _before = engine::Resources::Folders();
};

}  // namespace testing
