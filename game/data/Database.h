#pragma once

#include <array>
#include <deque>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Material.h"
#include "framework/data/ScriptableSetting.h"
#include "game/data/catalogue/VariantSet.h"
#include "game/data/content/FeatureIntroduction.h"
#include "game/data/content/LunetConfig.h"
#include "game/data/content/SeatDefinition.h"
#include "game/data/player/PlayerData.h"
#include "game/gameplay/level/LevelData.h"

namespace Corvane::Quarrow::Scripts {

/// The settings asset that ties the game's content together, and the catalogue that picks the next level: first every
/// unplayed file in order, then files from three hardness pools. Until a level is won, asking again gives the same one.
class Database final : public Norviks::Runtime::Data::ScriptableSetting<Database> {
public:
    /// A level file stays out of the pools for this many wins.
    static constexpr std::size_t RecentCooldown = 30;

    static const std::string& PlayerDeviceId();

    PlayerData playerData;
    LunetConfig lunetConfig;

    // Materials are made in code, so the composition root sets these and the two lists below.
    render::MaterialPtr seatMaterialPrototype;
    render::MaterialPtr holeMaterialPrototype;
    render::MaterialPtr seatIceMaterialPrototype;

    /// Level files hold indices into this list: only ever append.
    std::vector<SeatDefinition> seatDefinitions;
    Template nailConnectorPrefab;
    Template colorObstaclePrefab;
    Template holeInfoCanvasPrefab;
    /// The first file that comes round again; anything below 10 counts as 10.
    int startLoopIndex = 5;
    std::vector<Color> plumefallColors;
    std::vector<render::MaterialPtr> seatColorMaterials;
    std::vector<render::MaterialPtr> settlerColorMaterial;

    /// Resource names of files for the level editor: old-format level configs, and stages to import.
    std::vector<std::string> plumefallLevelConfigJsons;
    std::vector<std::string> stageDataJsons;

    VariantSet levelBaseVariants;
    std::vector<VariantSet> levelTestVariants;
    /// The remote level lists last applied to the base set and to the three test sets.
    std::string jsonToImport;
    std::string jsonToImportVariant1;
    std::string jsonToImportVariant2;
    std::string jsonToImportVariant3;

    std::vector<FeatureIntroduction> featureIntroductions;
    Template settlerPrefab;
    Template elevatorPrefab;
    Template tubeElevatorPrefab;
    Template groundCellPrefab;
    Template barrierPrefab;
    std::vector<Template> woodBoxes;
    /// The active level set: the base set at 0 or less, else that test set, counted from 1.
    int useTestVariants = 0;

    /// Throws when the text is not the index of a shape.
    const SeatDefinition& GetShapeDefinition(std::string_view shapeId) const;
    /// The `shapeID` of the shape of that name, such as a `mirroredVersion`.
    std::optional<std::string> FindShapeId(std::string_view name) const;

    /// An index outside the list gives the first material, or null when there are none.
    render::MaterialPtr GetSeatColorMaterial(int index) const;
    /// An index outside the list is logged and gives null.
    render::MaterialPtr GetSettlerColorMaterial(int index) const;
    /// An index outside the list gives white.
    Color GetPlumefallColor(int index) const { return ColorAt(plumefallColors, index); }

    /// -1 for a colour that is not in the table.
    int IndexOfColor(Color color) const;

    /// The tools own these two records and name them here. A bad index is logged and gives none; a bad text throws.
    template <class PlumefallLevelConfig>
    std::optional<PlumefallLevelConfig> GetPlumefallLevelConfig(int index) {
        return ParseIfPresent<PlumefallLevelConfig>(ReadPlumefallLevelConfig(index));
    }
    template <class StageData>
    std::optional<StageData> GetStageData(int index) const {
        return ParseIfPresent<StageData>(ReadStageData(index));
    }

    /// The names in the active set; those of the base set when the chosen test set is missing or empty.
    const std::vector<std::string>& Levels() const;

    /// Takes the level lists, and the choice among them, from remote configuration.
    void InitializeLevelSets();
    void SwitchLevelSet(int levelSet);

    /// The next level, with its remote duration if it has one. Files that cannot be read are logged and passed over;
    /// throws when that leaves none.
    LevelData GetLevelData(int& levelFileIndex);

    /// The file as it stands; none, with an error logged, when it cannot be read or the index is outside the set.
    std::optional<LevelData> GetLevelDataByIndex(int levelIndex) const;

    int PeekNextLevelIndex();
    void RegisterLevelPlayed(int levelFileIndex);

    /// 0 steps ahead is the next level.
    Hardness PreviewNextLevelHardness(int stepsAhead);

    /// After a developer has set `currentLevel`: makes it look as if the levels before it had been won in order.
    void RefreshStateAfterCheat();

    /// Plays through the whole catalogue and checks every pick, which rewrites the player's progress.
    bool TestSelectionLogic();

    // These edit the asset itself, so in the running game they only log a warning.
    static void SaveJsonToClipboard();
    static void ImportJson();
    static void ImportVariant1Json();
    static void ImportVariant2Json();
    static void ImportVariant3Json();

    void Fields(FieldTable& table);

private:
    class SelectionTest;

    /// What the catalogue has worked out about the active set. It is never saved.
    struct Selection {
        std::deque<int> unplayedQueue;
        std::set<int> playedLevelsSet;
        std::set<int> unreadable;
        /// By hardness.
        std::array<std::vector<int>, 3> pools;
        bool poolsInitialized = false;
    };

    template <class T>
    static std::optional<T> ParseIfPresent(const std::optional<std::string>& text) {
        return text ? json::FromText<std::optional<T>>(*text) : std::nullopt;
    }
    std::optional<std::string> ReadPlumefallLevelConfig(int index);
    std::optional<std::string> ReadStageData(int index) const;
    int CalculateLoopedLevelIndex(int stage);

    const VariantSet* ChosenTestSet() const;
    void ApplyLevelBaseVariantsFromConfig();
    void ApplyLevelTestVariantFromConfig(std::size_t variantIndex, const std::string& configJson,
                                         std::string& cacheField);
    VariantSet& EnsureLevelTestVariant(std::size_t variantIndex);
    void AdoptActiveSet(const std::vector<std::string>& previousLevels);

    int LevelCount() const { return static_cast<int>(Levels().size()); }
    int FirstLoopedIndex() const;
    std::optional<LevelData> ReadOrPassOver(int index);
    void EnsureUnplayedQueue();
    void InitializePoolsIfNeeded();
    int SelectFromPools() const;
    int SelectPlayedLongestAgo() const;
    void AddToPool(int index);
    void RemoveFromPools(int index);
    void ReAddToPools(int index);
    void TrackRecent(int selected);
    void AddToGlobalCooldown(int selected);
    void ApplyGlobalCooldownRemoval(std::vector<int>& pool) const;

    Selection _selection;
    /// The files won in this run, oldest first.
    std::deque<int> _recentSelections;
};

}  // namespace Corvane::Quarrow::Scripts
