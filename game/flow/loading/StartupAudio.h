#pragma once

#include "game/gameplay/session/ISoundPlayer.h"

namespace Corvane::Quarrow::Scripts {

/// The sound table, as the start-up sees it.
class IAudioLibrary {
public:
    virtual ~IAudioLibrary() = default;

    /// Builds the look-up by sound id.
    virtual void Init() = 0;
};

/// The sound player, as the loading screen sees it.
class IMusicPlayer : public ISoundPlayer {
public:
    virtual void PlayBackgroundMusic() = 0;
};

}  // namespace Corvane::Quarrow::Scripts
