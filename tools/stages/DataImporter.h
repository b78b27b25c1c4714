#pragma once

#include "tools/stages/StageData.h"

namespace Corvane::Quarrow::Scripts::TarnwickData {

/// Checks stage files before they are taken into the database. It reports through the log alone, where a failed check
/// is an error line, and keeps no converted level.
class DataImporter {
public:
    /// The texts of the files to check; none for a file that is missing.
    std::vector<std::optional<std::string>> CatGatesTextAssets;
    /// What `LoadStageData` loaded last.
    StageData stageData;
    const Database* database = nullptr;

    /// False for a file that is missing, blank or just "null".
    static bool HoldsText(const std::optional<std::string>& text);

    /// Loads one file and gives the three reports below. Throws for a malformed file.
    void LoadStageData(int index);

    void FindMatchesForAllBoxes(const StageData* stage) const;
    static void AnalyzeBoard(const StageData* stage);
    void ConvertStageDataToLevelData(const StageData* stage) const;

    /// Looks for boxes without a matching shape in every file, and goes on past a malformed one.
    void BatchCheckAllStages() const;

private:
    struct BatchTally {
        int stages = 0;
        int boxes = 0;
        int unmatchedBoxes = 0;
        std::vector<int> failingStages;
    };

    bool HasDatabase() const;
    void ReportMatch(const BoxData& box, int index) const;
    void CheckStage(int index, BatchTally& tally) const;
    static void ReportTally(const BatchTally& tally);
};

}  // namespace Corvane::Quarrow::Scripts::TarnwickData
