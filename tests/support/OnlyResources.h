#pragma once

#include "engine/core/Resources.h"
#include "tests/support/TempFolder.h"

namespace testing {

/// Hides the shipped resources for as long as it lives: the game finds only what the test writes here.
class OnlyResources : public TempFolder {
public:
    OnlyResources() { engine::Resources::SetFolders({Path()}); }
    ~OnlyResources() { engine::Resources::SetFolders(_shipped); }

private:
    std::vector<std::filesystem::path> _shipped = engine::Resources::Folders();
};

}  // namespace testing
