/*
 * Moves levels between storage and the board. Every loader reads through ReadBuildable first, so a
 * level that fails there leaves the present board alone, and then hands the result to Open, which
 * sets the HUD and calls Build. Saves and flips go the other way: Export reads the board back into
 * a record, which is then written to a file or mirrored and built again. _levelData is the record
 * these paths share; without it Export refuses to work.
 */
#include "tools/editor/LevelEditorManager.h"

#include <algorithm>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "game/data/Database.h"
#include "game/gameplay/board/BoardGrid.h"
#include "game/gameplay/board/PuzzleBoardProcessor.h"
#include "game/gameplay/effects/CameraManager.h"
#include "game/gameplay/input/PuzzlePlayer.h"
#include "game/ui/common/ToastManager.h"
#include "game/ui/hud/GameplayUI.h"
#include "platform/DateTime.h"
#include "tools/editor/FileDialog.h"
#include "tools/oldconfig/OldConfigConversion.h"
#include "tools/stages/StageData.h"

namespace Corvane::Quarrow::Scripts::LevelEditor {
namespace {

namespace fs = std::filesystem;

constexpr float kSpawnDelay = 0.06f;

void Toast(std::string_view message) {
    if (const Ref<UI::ToastManager> toasts = UI::ToastManager::Instance()) toasts->ShowToast(message);
}

/// What `read` gives, if a board can be built from it. A fault on the way is logged.
template <class Read>
std::optional<LevelData> ReadBuildable(Read read) {
    try {
        std::optional<LevelData> level = read();
        if (!level) return std::nullopt;
        const Vec2i size = level->groundData.gridSize;
        // The grid size must already be one the board accepts. A size that NearestValidSize would
        // change is refused here, not quietly adjusted.
        if (BoardGrid::NearestValidSize(size) != size) {
            throw std::out_of_range(fmt::format("no board has the grid size {} by {}", size.x, size.y));
        }
        // The definition itself is not used. The lookup runs here so that an exception over a
        // shape is caught now, while the old board still stands.
        for (const SeatData& seat : level->seats) Database::Instance().GetShapeDefinition(seat.shapeID);
        return level;
    } catch (const std::exception& fault) {
        Log::Error("The level cannot be loaded: {}", fault.what());
        return std::nullopt;
    }
}

bool WriteLevel(const LevelData& level, const fs::path& file) {
    try {
        // Conversion and writing share one try, so a failure in either ends as a log line and
        // false, and callers need no handler of their own.
        files::Write(file, json::ToText(level, json::Style::Pretty) + "\n");
    } catch (const std::exception& fault) {
        Log::Error("Failed to export level data: {}", fault.what());
        return false;
    }
    Log::Info("Level data exported successfully to: {}", file.string());
    return true;
}

/// "20240131_154502", from the digits of the round-trip text.
std::string TimeStamp() {
    // The sample text is 19 characters long, which cuts off fractions and the time zone. Dropping
    // two dashes and two colons leaves 15: eight for the date, the underscore and six for the
    // time.
    constexpr std::size_t kToTheSecond = std::string_view("2024-01-31T15:45:02").size();
    std::string stamp = platform::DateTime::Now().ToRoundTripText().substr(0, kToTheSecond);
    std::erase_if(stamp, [](char c) { return c == '-' || c == ':'; });
    std::ranges::replace(stamp, 'T', '_');
    return stamp;
}

/// Counted from 1, as the player sees levels.
std::int64_t Numbered(int index) {
    // Widened before the addition, so the largest int does not overflow.
    return std::int64_t{index} + 1;
}

}  // namespace

bool LevelEditorManager::LoadLevel(int levelIndex) {
    const auto level = ReadBuildable([levelIndex]() -> std::optional<LevelData> {
        auto config = Database::Instance().GetPlumefallLevelConfig<PlumefallLevelConfig>(levelIndex);
        if (!config) return std::nullopt;
        return ConvertOldConfig(std::move(*config), Database::Instance());
    });
    // Open runs only if there is a level, and it returns true, so the result is simply whether the
    // read succeeded.
    return level && Open(*level, fmt::format("Level {}", Numbered(levelIndex)));
}

bool LevelEditorManager::LoadLevelNew(int levelIndex) {
    const auto level = ReadBuildable([levelIndex] { return Database::Instance().GetLevelDataByIndex(levelIndex); });
    if (!level) return false;
    // Set only after the read succeeded, so a failed load keeps the former index. The other
    // loaders leave it as it is.
    _trueLevelIndex = levelIndex;
    return Open(*level, fmt::format("Level {}", Numbered(levelIndex)));
}

bool LevelEditorManager::LoadStageData(int stageIndex) {
    // Declared outside the lambda so that the failure branch can tell a stage that was never found
    // from one that was found but gave no buildable level.
    std::optional<TarnwickData::StageData> stage;
    const auto level = ReadBuildable([&]() -> std::optional<LevelData> {
        stage = Database::Instance().GetStageData<TarnwickData::StageData>(stageIndex);
        return stage ? stage->ConvertToLevelData(&Database::Instance()) : std::nullopt;
    });
    if (!level) {
        stage ? Log::Error("Failed to convert StageData to LevelData")
              : Log::Error("Failed to load StageData at index {}", stageIndex);
        return false;
    }
    Log::Info("Loaded StageData {} and converted to LevelData: {} seats, {} settlers", stageIndex, level->seats.size(),
              level->settlers.size());
    return Open(*level, fmt::format("Stage {}", Numbered(stageIndex)));
}

bool LevelEditorManager::LoadLevelFromFile(const fs::path& filePath) {
    const auto level = ReadBuildable([&] {
        const std::optional<std::string> text = files::Read(filePath);
        return text ? json::FromText<std::optional<LevelData>>(*text) : std::nullopt;
    });
    // Covers a file without readable text as well as one whose content was refused, and the toast
    // is the same for both.
    if (!level) {
        Toast("Failed to load level data from file.");
        return false;
    }
    Open(*level, "Loaded: " + filePath.string());
    Toast("Level loaded from file: " + filePath.string());
    OnLevelLoadedFromFile.Raise();
    return true;
}

// Returns as soon as the dialog is open; the load happens later, in onPick. The starting name
// holds a "*", which the dialog does not accept, so the Load button does nothing until a file is
// chosen or a name typed.
void LevelEditorManager::LoadFromFile() {
    fileDialog->Open({.title = "Load Level Data",
                      .buttonText = "Load",
                      .fileName = "*.json",
                      .owner = this,
                      .onPick = [this](const fs::path& file) { LoadLevelFromFile(file); },
                      .onCancel = [] { Log::Info("Load from file cancelled"); }});
}

bool LevelEditorManager::Open(LevelData level, std::string_view label) {
    cameraManager->ShowBoardScreen(true, false);
    // Read before the level is moved into Build. StartTimer later counts down from this value, not
    // from the record.
    _currentLevelTimer = level.durationInSeconds;
    Build(std::move(level), false);
    // The colour is reset before the event is raised, so that listeners read the new one.
    selectedColor = Database::Instance().GetPlumefallColor(0);
    ColorUpdated.Raise();
    gameplayUI->UpdateLevelTimerText(_currentLevelTimer);
    gameplayUI->UpdateLevelText(label);
    return true;
}

// Replaces whatever is on the board. The old pieces go first, then the board gets its data and
// starts to spawn, with kSpawnDelay passed on to the reveal. The record is moved into _levelData
// last, because SetLevelData still needs it.
void LevelEditorManager::Build(LevelData level, bool playEffect) {
    puzzleBoardProcessor->ClearBoard(playEffect);
    puzzleBoardProcessor->SetLevelData(level);
    puzzleBoardProcessor->CreateBoard(kSpawnDelay);
    puzzlePlayer->SetPuzzleActive(true);
    _levelData = std::move(level);
}

void LevelEditorManager::ClearLevel() {
    puzzleBoardProcessor->ClearBoard(false);
    _levelData.reset();
    _timer = 0;  // or a preview would go on counting over the next level's countdown
    ColorUpdated.Raise();
}

// Reads the pieces from the board and takes only duration and hardness from the caller. _levelData
// serves merely as the sign that a level is loaded; its contents are not exported.
std::optional<LevelData> LevelEditorManager::Export(int durationInSeconds, Hardness hardness) {
    // Either way the board is empty, and saving it would wipe a level file.
    if (!_levelData || puzzleBoardProcessor->IsSpawnPending()) {
        Log::Error("No level data available to export from");
        return std::nullopt;
    }
    return puzzleBoardProcessor->GetCurrentBoardStateAsLevelData(hardness, durationInSeconds);
}

// Writes straight to the default folder without asking. Index 4 gives "Level_5", and with test
// variant 2 in use "Level_5_Variant_2"; the extension is added by ExportLevelDataToJson.
void LevelEditorManager::SaveLevel(int levelIndex, int durationInSeconds, Hardness hardness) {
    const std::optional<LevelData> level = Export(durationInSeconds, hardness);
    if (!level) return;
    _levelData = level;
    std::string name = fmt::format("Level_{}", Numbered(levelIndex));
    if (const int variant = Database::Instance().useTestVariants; variant > 0)
        name += fmt::format("_Variant_{}", variant);
    ExportLevelDataToJson(*level, name);
}

void LevelEditorManager::SaveToFile(int levelIndex, int durationInSeconds, Hardness hardness) {
    // The board is exported before the dialog opens, so edits made while it is open do not reach
    // the file. _levelData takes the export even if the user then cancels.
    std::optional<LevelData> level = Export(durationInSeconds, hardness);
    if (!level) return;
    level->hasConfiguredUniqueIDs = true;
    _levelData = level;
    // Keeps its own copy of the level, since the local one is gone by the time a file is picked.
    const auto write = [level = *level](const fs::path& file) {
        if (WriteLevel(level, file)) Toast("Level data saved to: " + file.string());
    };
    fileDialog->Open({.title = "Save Level Data",
                      .buttonText = "Save",
                      .fileName = fmt::format("Level_{}.json", levelIndex),
                      .owner = this,
                      .onPick = write,
                      .onCancel = [] { Log::Info("Save to file cancelled"); }});
}

bool LevelEditorManager::ExportLevelDataToJson(const LevelData& levelData, std::string_view customFilename,
                                               const fs::path& customPath) {
    const std::string name =
        customFilename.empty() ? "LevelData_CurrentState_" + TimeStamp() : std::string(customFilename);
    // A folder and "Level_3" give "Level_3.json" in that folder, so callers pass the name without
    // its extension.
    return WriteLevel(levelData, (customPath.empty() ? kDefaultFolder : customPath) / (name + ".json"));
}

// Takes the size from the board, not from _levelData, because SetGridSize can change the grid
// while the record still has the old size.
BoardFlip LevelEditorManager::Mirror(BoardFlip::Direction direction) const {
    return {direction, puzzleBoardProcessor->GridSize()};
}

void LevelEditorManager::Flip(BoardFlip::Direction direction) {
    if (!_levelData) return Log::Warning("No level data available to flip");
    const char* way = direction == BoardFlip::Direction::LeftToRight ? "left to right" : "top to bottom";
    Log::Info("Flipping board {}...", way);
    // Starts from a fresh export so that unsaved edits are flipped too. Duration and hardness
    // cannot be asked for here, so they come from the last record.
    std::optional<LevelData> level = Export(_levelData->durationInSeconds, _levelData->hardness);
    if (!level) return Log::Error("Failed to get current board state");

    try {
        // Mirrors the exported copy only. If it throws halfway, Build has not run yet, and both
        // the board and _levelData are as they were.
        Mirror(direction).FlipLevel(*level);
    } catch (const std::exception& fault) {
        Log::Error("Error during board flip: {}", fault.what());
        return Toast("Board flip failed! Restored original state.");
    }
    // Goes to Build and not Open, so the selected colour, the HUD texts and the countdown's
    // starting value survive a flip.
    Build(std::move(*level), true);
    Log::Info("Board flipped successfully");
    Toast(fmt::format("Board flipped {} successfully!", way));
}

}  // namespace Corvane::Quarrow::Scripts::LevelEditor
