#pragma once

#include "contentgen/levels/output/LevelFiles.h"
#include "tests/support/LevelScenario.h"

namespace bench {

using Corvane::Quarrow::Scripts::LevelData;

/// The whole game, for a player who is past every introduction, with a given level coming next.
class Stage : public testing::LevelScenario {
public:
    enum class Drawing { Off, EveryFrame };

    explicit Stage(const LevelData& level, Drawing drawing = Drawing::Off);

    /// Starts the game and stops at the home screen.
    void GoHome();
    /// Goes on to the level.
    void Play();
    void RunFrame() { (*this)->Step(testing::Driver::kFrameSeconds); }

    /// One frame of a finger that takes each seat in turn and stirs it round, into whatever stands near.
    void Stir();

private:
    int _stirredFrames = 0;
    engine::Vec2 _stirCenter;
};

const contentgen::levels::LevelFiles& ShippedFiles();
std::vector<LevelData> ShippedLevels();

/// The index of the shipped level with the most pieces on its board.
int FullestLevel();

/// Four copies of a level on one board, the first where it was.
LevelData Quadrupled(const LevelData& level);

}  // namespace bench
