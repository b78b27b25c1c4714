/*
 * Gives each event without parameters a record type by filling one template with an enumeration of
 * a single member. That member's name is the event's name and the only field listed, so sending
 * such a record gives a name and an empty list of parameters. The milestones at the end have no
 * record; Tracker::LogEventML takes them and sends nothing.
 */
#pragma once

#include "telemetry/tracker/RecordTexts.h"

/// Events that the reporting schema knows by name only: they have no parameters yet.
namespace Analytics {

// NOLINTBEGIN(readability-identifier-naming): the reporting schema fixes these names.

template <class EventName>
struct BareEvent {
    using EVENT_NAME = EventName;

    // `{}` gives the member with value 0, so the enumeration passed in must have the event's name
    // there.
    EVENT_NAME eventName{};

    void Fields(RecordTexts& table) const { ENGINE_FIELDS(table, eventName); }
};

// An enumeration of its own makes each event a distinct type whose default value is already the
// right name.
enum class AudienceTrackName { audience_track };
using Feature_AUDIENCE_TRACK = BareEvent<AudienceTrackName>;

enum class HardCurrencyName { hard_currency };
using Feature_HARD_CURRENCY = BareEvent<HardCurrencyName>;

enum class InAppPurchaseName { in_app_purchase };
using Feature_IN_APP_PURCHASE = BareEvent<InAppPurchaseName>;

enum class UiTrackName { ui_track };
using Feature_UI_TRACK = BareEvent<UiTrackName>;

enum class AdTrackName { ad_track };
using Feature_AD_TRACK = BareEvent<AdTrackName>;

enum class ChallengeModeName { challenge_mode };
using Feature_CHALLENGE_MODE = BareEvent<ChallengeModeName>;

enum class AppRemoveName { app_remove };
using Feature_APP_REMOVE = BareEvent<AppRemoveName>;

enum class SessionStartName { session_start };
using Feature_SESSION_START = BareEvent<SessionStartName>;

/// Milestones of a player.
enum class ML_EVENT_TYPE {
    // clang-format off
    level_1, level_2, level_3, level_5, level_10, level_15, level_20, level_25, level_30, level_40, level_50,
    level_75, level_100, level_150, level_200, level_300,
    rewarded_1, rewarded_3, rewarded_5, rewarded_10, rewarded_20, rewarded_50,
    interstitial_1, interstitial_5, interstitial_10, interstitial_20, interstitial_50, interstitial_100,
    purchase_1, purchase_2, purchase_3, purchase_5,
    day_1, day_2, day_3, day_5, day_7, day_14, day_21, day_30,
    // clang-format on
};

// NOLINTEND(readability-identifier-naming)

}  // namespace Analytics
