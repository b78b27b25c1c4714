#pragma once

#include <map>
#include <string_view>

namespace Corvane::Quarrow::Scripts {

/// What analytics is told of one attempt at a level.
struct LevelReport {
    /// The player's level number, from 0, when the attempt began.
    int currentLevel = 0;
    bool isSuccess = false;
    /// Seconds that the countdown has run.
    int playTime = 0;
    int moves = 0;
    /// How often the hole markers were shown.
    int eyeCount = 0;
    /// Seats still on the board.
    int brickLeft = 0;
    /// Uses by booster index: 0 freeze, 1 hammer, 2 wand.
    std::map<int, int> boosterUsed;
    int revivesUsed = 0;
    bool viewedAdsInLevel = false;
};

/// The game's analytics events. Each one refreshes the user properties first.
namespace QuarrowTracker {

void SetUserProperties();

void TrackLoading();

void TrackLevelStart(const LevelReport& level);
void TrackLevelMove(const LevelReport& level);
void TrackLevelContinue(bool isChallengeMode, std::string_view reason, int trueLevelIndex, std::string_view reviveType);
void TrackEndLevel(const LevelReport& level, std::string_view reason, bool forceQuit);

void TrackChallengeLevelStart(const LevelReport& level);
void TrackChallengeContinue(std::string_view reason, int trueLevelIndex, std::string_view reviveType);
void TrackEndChallengeLevel(const LevelReport& level, std::string_view reason, bool forceQuit);

/// A wallet transaction; `value` is negative for a spending.
void TrackSoftCurrency(std::string_view description, int value);
void TrackBooster(std::string_view boosterName, int value, bool isBuy, int moves, bool isInGame, bool isAds);

void TrackIAPOpen(std::string_view typeShop, bool isAtHome);
void TrackIAPMoreOffer();
void TrackIAPPurchaseClick(std::string_view typeShop, bool isAtHome);
void TrackIAPSuccess(std::string_view productId, bool isHome, std::string_view typeShop);
void TrackIAPFailed(std::string_view errorMessage, std::string_view productId, bool isHome, std::string_view typeShop);
void TrackIAPExit(std::string_view typeShop, bool isAtHome);

void TrackAudience();

}  // namespace QuarrowTracker
}  // namespace Corvane::Quarrow::Scripts
