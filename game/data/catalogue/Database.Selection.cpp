/*
 * Picks the next level file and keeps the record of wins that the picks rest on. A pick is the
 * front of the unplayed queue or, once that is empty, a seeded draw from the pool whose hardness
 * the pattern asks for. Asking does not move the game forward; `RegisterLevelPlayed` does, by
 * shortening the queue, advancing the pattern and putting the file on cooldown. Files that fail to
 * load are remembered in `_selection` and taken out of queue and pools, so picking goes on without
 * them. Queue and pools are built when first needed and again after `_selection` is cleared.
 */
#include "game/data/Database.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/data/Configurations.h"
#include "game/data/catalogue/HardnessPattern.h"
#include "game/data/catalogue/SubtractiveRandom.h"

namespace Corvane::Quarrow::Scripts {

namespace {

/// The levels before this one teach the game, so they never come round again.
constexpr int kMinFirstLoopedIndex = 10;
constexpr std::int64_t kSeedPerLevel = 397;
/// Several times what fits on a screen. Pieces appear one by one, so a level with thousands would never start.
constexpr std::size_t kMostPieces = 500;

bool Contains(const std::vector<int>& list, int value) {
    return std::ranges::find(list, value) != list.end();
}

}  // namespace

LevelData Database::GetLevelData(int& levelFileIndex) {
    std::optional<LevelData> level;
    // Each failed read takes its file out of the running, so the loop ends with a level or with
    // the exception from `SelectPlayedLongestAgo`.
    while (!level) {
        levelFileIndex = PeekNextLevelIndex();
        level = ReadOrPassOver(levelFileIndex);
    }
    const std::vector<int>& times = Configurations::LEVEL_TIMES();
    if (levelFileIndex < std::ssize(times)) level->durationInSeconds = times[static_cast<std::size_t>(levelFileIndex)];
    return std::move(*level);
}

std::optional<LevelData> Database::GetLevelDataByIndex(int levelIndex) const {
    if (levelIndex < 0 || levelIndex >= LevelCount()) {
        Log::Error("[Database] Level index {} is outside the level set (count: {}).", levelIndex, LevelCount());
        return std::nullopt;
    }
    const std::string& name = Levels()[static_cast<std::size_t>(levelIndex)];
    // The checks report by throwing too, so that a parse error, a null file, an oversized level
    // and an unknown shape all end in the one handler.
    try {
        auto level = json::FromText<std::optional<LevelData>>(Resources::Require(VariantSet::ResourceName(name)));
        if (!level) throw json::Error("expected an object, found null");
        if (level->seats.size() + level->settlers.size() + level->elevators.size() > kMostPieces) {
            throw json::Error("it has too many pieces");
        }
        // No board can be built with a seat of an unknown shape.
        for (const SeatData& seat : level->seats) GetShapeDefinition(seat.shapeID);
        return level;
    } catch (const std::exception& error) {
        Log::Error("[Database] Level \"{}\" cannot be read: {}", name, error.what());
        return std::nullopt;
    }
}

std::optional<LevelData> Database::ReadOrPassOver(int index) {
    if (_selection.unreadable.contains(index)) return std::nullopt;
    std::optional<LevelData> level = GetLevelDataByIndex(index);
    if (!level) {
        _selection.unreadable.insert(index);
        std::erase(_selection.unplayedQueue, index);
        RemoveFromPools(index);
    }
    return level;
}

int Database::PeekNextLevelIndex() {
    EnsureUnplayedQueue();
    if (!_selection.unplayedQueue.empty()) return _selection.unplayedQueue.front();
    InitializePoolsIfNeeded();
    return SelectFromPools();
}

Hardness Database::PreviewNextLevelHardness(int stepsAhead) {
    EnsureUnplayedQueue();
    const std::deque<int>& queue = _selection.unplayedQueue;
    const std::int64_t steps = std::max(0, stepsAhead);
    // A file that fails to load leaves the queue, so the same step then names the file behind it;
    // once too few are queued, the pattern answers instead.
    while (steps < std::ssize(queue)) {
        if (const auto level = ReadOrPassOver(queue[static_cast<std::size_t>(steps)])) return level->hardness;
    }
    return PatternHardness(steps + playerData.loopPatternPosition - std::ssize(queue));
}

void Database::RegisterLevelPlayed(int levelFileIndex) {
    EnsureUnplayedQueue();  // a new level list may have dropped it during the level
    std::deque<int>& queue = _selection.unplayedQueue;
    if (!queue.empty() && queue.front() == levelFileIndex) queue.pop_front();
    if (queue.empty()) {
        // Built before the removal: at this point the file is not yet in the recent list, so pools
        // built afterwards would hold it again.
        InitializePoolsIfNeeded();
        RemoveFromPools(levelFileIndex);
        // The win that empties the queue also counts as a step. From slot 4 the pattern goes on to
        // 5 % 5, which is 0.
        playerData.loopPatternPosition = PatternSlot(std::int64_t{playerData.loopPatternPosition} + 1);
    }
    if (_selection.playedLevelsSet.insert(levelFileIndex).second) playerData.playedLevels.push_back(levelFileIndex);
    TrackRecent(levelFileIndex);
}

void Database::RefreshStateAfterCheat() {
    _selection = {};
    _recentSelections.clear();
    playerData.playedLevels.clear();
    playerData.recentSelectedIndices.clear();
    playerData.loopPatternPosition = 0;

    const int level = std::max(0, playerData.currentLevel);
    const int playedCount = std::min(level, LevelCount());
    for (int index = 0; index < playedCount; ++index) playerData.playedLevels.push_back(index);
    for (int index = playedCount - 1; index >= std::max(0, level - static_cast<int>(RecentCooldown)); --index) {
        playerData.recentSelectedIndices.push_back(index);
        _recentSelections.push_back(index);
    }
    EnsureUnplayedQueue();
    playerData.OnLevelInfoChanged.Raise();
}

int Database::FirstLoopedIndex() const {
    return std::max(kMinFirstLoopedIndex, startLoopIndex);
}

void Database::EnsureUnplayedQueue() {
    if (!_selection.unplayedQueue.empty()) return;
    std::set<int>& played = _selection.playedLevelsSet;
    // The set is behind the player's list after `_selection` was cleared, and is then filled from
    // it.
    if (played.size() < playerData.playedLevels.size()) {
        played = {playerData.playedLevels.begin(), playerData.playedLevels.end()};
    }
    for (int index = 0; index < LevelCount(); ++index) {
        if (!played.contains(index) && !_selection.unreadable.contains(index))
            _selection.unplayedQueue.push_back(index);
    }
}

void Database::InitializePoolsIfNeeded() {
    if (_selection.poolsInitialized) return;
    for (int index = FirstLoopedIndex(); index < LevelCount(); ++index) AddToPool(index);
    for (std::vector<int>& pool : _selection.pools) ApplyGlobalCooldownRemoval(pool);
    _selection.poolsInitialized = true;
}

int Database::SelectFromPools() const {
    const auto& pools = _selection.pools;
    const int slot = PatternSlot(playerData.loopPatternPosition);
    const std::vector<int>* pool = &pools[static_cast<std::size_t>(PatternHardness(slot))];
    // The pattern gives way when its pool is empty: the first filled one from normal upwards
    // serves instead.
    if (pool->empty()) {
        const auto filled = std::ranges::find_if(pools, [](const auto& each) { return !each.empty(); });
        if (filled == pools.end()) return SelectPlayedLongestAgo();
        pool = &*filled;
    }
    // The seed depends on level and slot alone, so the draw repeats until one of them or the pool
    // changes. Level 60 in slot 2 gives 60 * 397 = 23820, and 23820 ^ 2 = 23822.
    SubtractiveRandom random(static_cast<std::int32_t>(playerData.currentLevel * kSeedPerLevel) ^ slot);
    return (*pool)[static_cast<std::size_t>(random.Next(0, static_cast<int>(pool->size())))];
}

int Database::SelectPlayedLongestAgo() const {
    const auto readableFrom = [this](int first) {
        std::vector<int> indices;
        for (int index = first; index < LevelCount(); ++index) {
            if (!_selection.unreadable.contains(index)) indices.push_back(index);
        }
        return indices;
    };
    std::vector<int> candidates = readableFrom(FirstLoopedIndex());
    // A set too short to have looped files falls back on its opening levels.
    if (candidates.empty()) candidates = readableFrom(0);
    if (candidates.empty()) throw std::runtime_error("The level set has no level that can be read");

    const std::vector<int>& recent = playerData.recentSelectedIndices;
    // Counts back from the newest win; a file not in the list gets the full length, more than one
    // that is. With {12, 10, 11}, file 11 scores 0, 10 scores 1 and 12 scores 2, so 12 is chosen
    // among them.
    const auto winsSince = [&](int index) {
        return std::ranges::find(recent.rbegin(), recent.rend(), index) - recent.rbegin();
    };
    return *std::ranges::max_element(candidates, {}, winsSince);
}

void Database::AddToPool(int index) {
    const std::optional<LevelData> level = ReadOrPassOver(index);
    // The hardness is an index into the three pools, so a value outside the range must stop here.
    if (!level || level->hardness < Hardness::Normal || level->hardness > Hardness::Superhard) return;
    std::vector<int>& pool = _selection.pools[static_cast<std::size_t>(level->hardness)];
    if (!Contains(pool, index)) pool.push_back(index);
}

void Database::RemoveFromPools(int index) {
    for (std::vector<int>& pool : _selection.pools) std::erase(pool, index);
}

void Database::ReAddToPools(int index) {
    // Before the pools are built nothing needs putting back, and the index may come from a longer
    // list that was active earlier.
    if (_selection.poolsInitialized && index >= FirstLoopedIndex() && index < LevelCount()) AddToPool(index);
}

void Database::TrackRecent(int selected) {
    _recentSelections.push_back(selected);
    // The 31st win of the run lets the first one's file back in.
    while (_recentSelections.size() > RecentCooldown) {
        ReAddToPools(_recentSelections.front());
        _recentSelections.pop_front();
    }
    AddToGlobalCooldown(selected);
}

void Database::AddToGlobalCooldown(int selected) {
    std::vector<int>& recent = playerData.recentSelectedIndices;
    recent.push_back(selected);
    if (recent.size() > RecentCooldown) recent.erase(recent.begin(), recent.end() - RecentCooldown);
}

void Database::ApplyGlobalCooldownRemoval(std::vector<int>& pool) const {
    std::erase_if(pool, [this](int index) { return Contains(playerData.recentSelectedIndices, index); });
}

}  // namespace Corvane::Quarrow::Scripts
