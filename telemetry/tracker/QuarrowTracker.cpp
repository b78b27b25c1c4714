/*
 * Turns what happens in the game into event records and sends them. The public functions choose
 * the mode, action and placement, build a record, often through the shared helpers LevelEvent,
 * TrackEnd and IapEvent, and pass it to Track. Track refreshes the user properties before it hands
 * the record to Tracker, so the player's level and coins are brought up to date ahead of the
 * event. No state is kept here between calls, and without a TrackerController the records are
 * dropped.
 */
#include "telemetry/tracker/QuarrowTracker.h"

#include <fmt/format.h>

#include "platform/Device.h"
#include "telemetry/tracker/Tracker.h"

namespace Corvane::Quarrow::Scripts::QuarrowTracker {
namespace {

using namespace Analytics;
using Level = Feature_LEVEL_TRACK;
using Iap = Feature_IAP_TRACK;

constexpr std::string_view kNormalMode = "normal";
constexpr std::string_view kChallengeMode = "challenge";
/// Levels have no move limit; the reports count down from a nominal one.
constexpr int kNominalMoves = 200;

// The values are the keys of LevelReport::boosterUsed, so the order matters: kTimer is 0, the
// booster that the report calls freeze.
enum BoosterIndex { kTimer, kHammer, kWand };

// Gives the record a string of its own, so it does not depend on the caller's string_view staying
// valid.
template <class T>
Text ToText(const T& value) {
    return fmt::to_string(value);
}

template <class Record>
void Track(const Record& record) {
    SetUserProperties();
    Tracker::LogEvent(record);
}

// Uses find because operator[] would insert a missing key and does not work on a const map. A
// booster without an entry counts as 0 uses.
int UsesOf(BoosterIndex booster, const LevelReport& level) {
    const auto found = level.boosterUsed.find(booster);
    return found == level.boosterUsed.end() ? 0 : found->second;
}

// Sets what the level events have in common. Fields that the caller does not add stay unset and
// are not sent. The level goes out unshifted, so the player's first level is reported as 0.
Level LevelEvent(std::string_view mode, int level, Level::ACTION_TYPE type, Level::ACTION_NAME name) {
    return {.mode = ToText(mode), .level = ToText(level), .action_type = type, .action_name = name};
}

void TrackStart(std::string_view mode, const LevelReport& level) {
    Track(LevelEvent(mode, level.currentLevel, Level::ACTION_TYPE::_start, Level::ACTION_NAME::_start));
}

void TrackEnd(std::string_view mode, const LevelReport& level, std::string_view reason, bool forceQuit) {
    // A forced exit replaces the given reason, even one that is not empty.
    const std::string_view loseReason = forceQuit ? "Force Quit" : reason;
    Level event = LevelEvent(mode, level.currentLevel, Level::ACTION_TYPE::_end, Level::ACTION_NAME::_end);
    event.duration = ToText(level.playTime);
    event.result = level.isSuccess ? Level::RESULT::_win : Level::RESULT::_lose;
    // Asks whether the map has entries, not whether their counts are above zero: an entry with
    // count 0 would still report `_1`.
    event.is_use_booster = level.boosterUsed.empty() ? Level::IS_USE_BOOSTER::_0 : Level::IS_USE_BOOSTER::_1;
    event.is_view_ads = level.viewedAdsInLevel ? Level::IS_VIEW_ADS::_1 : Level::IS_VIEW_ADS::_0;
    // A win sends an empty reason, which still goes out as a field, and ignores both `reason` and
    // `forceQuit`.
    event.lose_reason = level.isSuccess ? "" : loseReason;
    // What is reported as retries is the number of revives in this attempt.
    event.retry_count = ToText(level.revivesUsed);
    event.hammer_count = ToText(UsesOf(kHammer, level));
    event.wand_count = ToText(UsesOf(kWand, level));
    event.timer_count = ToText(UsesOf(kTimer, level));
    event.move_count = ToText(level.moves);
    event.eye_count = ToText(level.eyeCount);
    event.block_remain = ToText(level.brickLeft);
    // After 37 moves this is 163. It is not clamped, so 210 moves give -10.
    event.move_remain = ToText(kNominalMoves - level.moves);
    Track(event);
}

// Whatever is not home is reported as the shop, so the placement is set in each of these events.
// Product and error are left for the caller to add.
Iap IapEvent(Iap::ACTION_NAME name, Iap::ACTION_TYPE type, bool isAtHome, std::string_view typeShop) {
    return {.action_name = name,
            .action_type = type,
            .placement = isAtHome ? Iap::PLACEMENT::_home : Iap::PLACEMENT::_shop,
            .type_shop = ToText(typeShop)};
}

}  // namespace

void SetUserProperties() {
    const Ref<TrackerController> controller = TrackerController::Instance();
    if (!controller) return;
    // As long as no readPlayer function is set, the values of a default TrackedPlayer are
    // reported.
    const TrackedPlayer player = controller->readPlayer ? controller->readPlayer() : TrackedPlayer();
    const platform::Device& device = platform::Device::Get();

    using enum USER_PROPERTIES_TYPE;
    controller->SetUserProperties({unlock_level, ToText(player.currentLevel)});
    controller->SetUserProperties({soft_currency_current, ToText(player.coins)});
    // A fixed text; no such balance is read from the player.
    controller->SetUserProperties({hard_currency_current, "0"});
    controller->SetUserProperties({status_internet, ToText(ToString(device.Reachability()))});
    controller->SetUserProperties({device_ram, ToText(device.Info().memoryMb)});
    controller->SetUserProperties({device_chip, device.Info().model});
    controller->SetUserProperties({device_dpi, ToText(device.Info().dpi)});
}

void TrackLoading() {
    // Only the end of loading is reported, with a fixed duration and not a measured one.
    Track(Feature_LOADING_SCREEN{.action_name = Feature_LOADING_SCREEN::ACTION_NAME::_end, .duration = "6"});
}

void TrackLevelStart(const LevelReport& level) {
    TrackStart(kNormalMode, level);
}

// Reports the normal mode whatever the level, and sends the number of moves so far as the step.
void TrackLevelMove(const LevelReport& level) {
    Level event =
        LevelEvent(kNormalMode, level.currentLevel, Level::ACTION_TYPE::_action, Level::ACTION_NAME::_move_success);
    event.step = ToText(level.moves);
    Track(event);
}

// Serves both modes; TrackChallengeContinue is a shortcut to it. The level comes as a bare number
// because no LevelReport is passed here.
void TrackLevelContinue(bool isChallengeMode, std::string_view reason, int trueLevelIndex,
                        std::string_view reviveType) {
    Level event = LevelEvent(isChallengeMode ? kChallengeMode : kNormalMode, trueLevelIndex,
                             Level::ACTION_TYPE::_action, Level::ACTION_NAME::_revive);
    event.revive_reason = reason;
    event.revive_type = reviveType;
    Track(event);
}

void TrackEndLevel(const LevelReport& level, std::string_view reason, bool forceQuit) {
    TrackEnd(kNormalMode, level, reason, forceQuit);
}

void TrackChallengeLevelStart(const LevelReport& level) {
    TrackStart(kChallengeMode, level);
}

void TrackChallengeContinue(std::string_view reason, int trueLevelIndex, std::string_view reviveType) {
    TrackLevelContinue(true, reason, trueLevelIndex, reviveType);
}

void TrackEndChallengeLevel(const LevelReport& level, std::string_view reason, bool forceQuit) {
    TrackEnd(kChallengeMode, level, reason, forceQuit);
}

// The value keeps its sign beside the direction: spending 50 goes out as `_out` with -50. A value
// of 0 counts as `_in`.
void TrackSoftCurrency(std::string_view description, int value) {
    using Event = Feature_SOFT_CURRENCY;
    Track(Event{.placement = ToText(description),
                .value = ToText(value),
                .action_type = Event::ACTION_TYPE::_action,
                .action_name = value < 0 ? Event::ACTION_NAME::_out : Event::ACTION_NAME::_in,
                .currency = "Coin"});
}

void TrackBooster(std::string_view boosterName, int value, bool isBuy, int moves, bool isInGame, bool isAds) {
    using Event = Feature_BOOSTER_TRACK;
    // Buying is reported as `_in` and using as `_out`. `moves` matters only for buying; a use
    // sends 0 instead. The level stays unset, so it is not sent.
    Track(Event{.action_name = isBuy ? Event::ACTION_NAME::_in : Event::ACTION_NAME::_out,
                .action_type = Event::ACTION_TYPE::_action,
                .placement = isInGame ? "In Game" : "Shop",
                .booster_name = ToText(boosterName),
                .value = ToText(value),
                .move_count = ToText(isBuy ? moves : 0),
                .type = isAds ? "Ads" : "Normal"});
}

void TrackIAPOpen(std::string_view typeShop, bool isAtHome) {
    Track(IapEvent(Iap::ACTION_NAME::_show, Iap::ACTION_TYPE::_start, isAtHome, typeShop));
}

void TrackIAPMoreOffer() {}

void TrackIAPPurchaseClick(std::string_view typeShop, bool isAtHome) {
    Track(IapEvent(Iap::ACTION_NAME::_click_button_iap, Iap::ACTION_TYPE::_action, isAtHome, typeShop));
}

// Leaves error_message unset, so a successful purchase is sent without that field instead of with
// an empty one.
void TrackIAPSuccess(std::string_view productId, bool isHome, std::string_view typeShop) {
    Iap event = IapEvent(Iap::ACTION_NAME::_purchase_success, Iap::ACTION_TYPE::_end, isHome, typeShop);
    event.product_id = productId;
    Track(event);
}

void TrackIAPFailed(std::string_view errorMessage, std::string_view productId, bool isHome, std::string_view typeShop) {
    Iap event = IapEvent(Iap::ACTION_NAME::_purchase_error, Iap::ACTION_TYPE::_end, isHome, typeShop);
    event.product_id = productId;
    event.error_message = errorMessage;
    Track(event);
}

void TrackIAPExit(std::string_view typeShop, bool isAtHome) {
    Track(IapEvent(Iap::ACTION_NAME::_end, Iap::ACTION_TYPE::_end, isAtHome, typeShop));
}

// Sends a bare event name without parameters; the user properties are still refreshed first.
void TrackAudience() {
    Track(Feature_AUDIENCE_TRACK());
}

}  // namespace Corvane::Quarrow::Scripts::QuarrowTracker
