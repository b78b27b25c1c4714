/*
 * Runs text through the level reader or one of two importers and plays on the board that comes
 * out. `Stage` and `OldConfig` convert their text inside `Import`, which writes the result as
 * level text and hands it to `Level`. `Level` puts that text where the database looks for its
 * first level, then loads it, makes up to six random moves and restarts.
 */
#include "game/data/Database.h"
#include "tests/fuzz/Targets.h"
#include "tests/support/Dice.h"
#include "tests/support/ExtraResources.h"
#include "tests/support/TestBoard.h"
#include "tools/oldconfig/OldConfigConversion.h"
#include "tools/stages/DataImporter.h"

namespace testing::fuzz {
namespace {

using namespace engine;
using namespace Corvane::Quarrow::Scripts;

constexpr int kMoves = 6;
constexpr double kLongestPull = 8;

void MakeAMove(TestBoard& test, Dice& dice) {
    // `Pick` needs a seat to choose from; the loop in `Level` checks that before calling.
    const Vec2 seat = BoardView::PositionOf(*dice.Pick(test.board->Seats()));
    const bool usesBooster = dice.OneIn(4);
    if (usesBooster) test.player->ActivateBooster(dice.OneIn(2) ? TestBoard::kHammer : TestBoard::kWand, test.session);
    test.finger.Press(seat);
    // Up to 8 either way on both axes, so a diagonal pull can reach about 11.3.
    test.finger.Move(seat + Vec2{dice.Between(-kLongestPull, kLongestPull), dice.Between(-kLongestPull, kLongestPull)});
    test.finger.Wait(usesBooster ? 1.5 : 0.3);
    test.finger.Release();
    test.finger.Wait(0.1);
}

/// The importers refuse a file by throwing. What they accept must be fit for a level file.
void Import(const std::function<LevelData()>& convert) {
    std::string file;
    try {
        file = json::ToText(convert());
    } catch (const json::Error&) {
        return;
    } catch (const std::out_of_range&) {
        return;
    }
    // Stands outside the `try`, so what playing throws is not mistaken for a refusal.
    Level(file);
}

}  // namespace

void Level(std::string_view file) {
    const ExtraResources resources;
    // Must come before the lookup below: `Level_1` is what index 0 reads.
    resources.Write("Levels/Level_base/Level_1.json", file);
    const std::optional<LevelData> level = Database::Instance().GetLevelDataByIndex(0);
    if (!level) return;

    TestBoard test;
    test.Load(*level);
    // The seed comes from the input, so a kept case replays its own moves.
    Dice dice(file.size());
    for (int move = 0; move < kMoves && !test.board->Seats().empty(); ++move) MakeAMove(test, dice);
    test.Restart();
    test.finger.Wait(0.1);
}

void Stage(std::string_view file) {
    Import([file] {
        const TarnwickData::DataImporter importer{.CatGatesTextAssets = {std::string(file)},
                                                  .database = &Database::Instance()};
        importer.BatchCheckAllStages();
        const auto stage = json::FromText<TarnwickData::StageData>(file);
        importer.AnalyzeBoard(&stage);
        return stage.ConvertToLevelData(importer.database).value();
    });
}

void OldConfig(std::string_view file) {
    Import([file] {
        auto config = json::FromText<PlumefallLevelConfig>(file);
        ApplyOuterObstacleRingToOldConfig(config);
        return ConvertPlumefallLevelConfigToLevelData(config, Database::Instance());
    });
}

}  // namespace testing::fuzz
