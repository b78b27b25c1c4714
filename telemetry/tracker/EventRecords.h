/*
 * Declares a plain struct for each event, with enumerations for fixed values and Text for free
 * ones. A sender fills in what it knows, and Fields hands the members to RecordTexts, which turns
 * them into pairs of name and text and leaves out the unset ones. The event's own name is the
 * first pair, and TrackerController::Send relies on that position. User properties stand apart at
 * the end: they are sent one at a time and have no Fields.
 */
#pragma once

#include "telemetry/tracker/RecordTexts.h"

/// The events that the game sends. Every name here, of a field or of a member, is sent as it is written.
namespace Analytics {

// NOLINTBEGIN(readability-identifier-naming): the reporting schema fixes these names.

struct Feature_LOADING_SCREEN {
    // Has a single member and no NONE, so a record carries its event name from the start. With a
    // NONE in first place the pair would be left out, and the next field's value would be taken
    // for the event name.
    enum class EVENT_NAME { loading_screen };
    // NONE stays first because `{}` gives the member with value 0, which makes an untouched field
    // an unset one.
    enum class ACTION_NAME { NONE, _start, _end };

    EVENT_NAME eventName{};
    ACTION_NAME action_name{};
    Text duration;

    // Only what is listed here is sent, in this order, so a new member needs an entry too.
    // eventName has to stay in front.
    void Fields(RecordTexts& table) const { ENGINE_FIELDS(table, eventName, action_name, duration); }
};

struct Feature_LEVEL_TRACK {
    enum class EVENT_NAME { level_track };
    enum class RESULT { NONE, _win, _lose };
    enum class ACTION_TYPE { NONE, _start, _action, _end };
    // The underscore is needed because a C++ name cannot begin with a digit. It is sent as well,
    // so the reports receive `_1` and `_0`.
    enum class IS_USE_BOOSTER { NONE, _1, _0 };
    enum class ACTION_NAME { NONE, _revive, _start, _end, _surrender, _move_success };
    enum class IS_VIEW_ADS { NONE, _1, _0 };

    // LevelEvent fills this struct with designated initializers, which C++ accepts only in the
    // order of declaration: mode, level, action_type and action_name must keep theirs.
    EVENT_NAME eventName{};
    Text step;
    Text mode;
    Text duration;
    Text level;
    RESULT result{};
    ACTION_TYPE action_type{};
    IS_USE_BOOSTER is_use_booster{};
    Text revive_reason;
    ACTION_NAME action_name{};
    IS_VIEW_ADS is_view_ads{};
    Text revive_type;
    Text lose_reason;
    Text retry_count;
    Text hammer_count;
    Text wand_count;
    Text timer_count;
    Text move_count;
    Text eye_count;
    Text block_remain;
    Text move_remain;

    void Fields(RecordTexts& table) const {
        ENGINE_FIELDS(table, eventName, step, mode, duration, level, result, action_type, is_use_booster, revive_reason,
                      action_name, is_view_ads, revive_type, lose_reason, retry_count, hammer_count, wand_count,
                      timer_count, move_count, eye_count, block_remain, move_remain);
    }
};

struct Feature_SOFT_CURRENCY {
    enum class EVENT_NAME { soft_currency };
    enum class ACTION_TYPE { NONE, _action };
    enum class ACTION_NAME { NONE, _in, _out };

    EVENT_NAME eventName{};
    Text placement;
    Text group_placement;
    Text value;
    ACTION_TYPE action_type{};
    ACTION_NAME action_name{};
    Text currency;

    void Fields(RecordTexts& table) const {
        ENGINE_FIELDS(table, eventName, placement, group_placement, value, action_type, action_name, currency);
    }
};

struct Feature_BOOSTER_TRACK {
    enum class EVENT_NAME { booster_track };
    enum class ACTION_NAME { NONE, _in, _out };
    enum class ACTION_TYPE { NONE, _action };

    EVENT_NAME eventName{};
    ACTION_NAME action_name{};
    ACTION_TYPE action_type{};
    Text placement;
    Text booster_name;
    Text value;
    Text level;
    Text move_count;
    Text type;

    void Fields(RecordTexts& table) const {
        ENGINE_FIELDS(table, eventName, action_name, action_type, placement, booster_name, value, level, move_count,
                      type);
    }
};

struct Feature_IAP_TRACK {
    enum class EVENT_NAME { iap_track };
    // Closing the shop and the outcome of a purchase share the action type `_end`, so it takes
    // this name to tell them apart.
    enum class ACTION_NAME { NONE, _end, _click_more, _show, _click_button_iap, _purchase_success, _purchase_error };
    enum class ACTION_TYPE { NONE, _start, _action, _end };
    enum class PLACEMENT { NONE, _home, _shop };

    EVENT_NAME eventName{};
    ACTION_NAME action_name{};
    Text product_id;
    ACTION_TYPE action_type{};
    PLACEMENT placement{};
    Text type_shop;
    Text duration;
    // A text that reads exactly "NONE" is left out like an unset one.
    Text error_message;
    Text view_from;

    void Fields(RecordTexts& table) const {
        ENGINE_FIELDS(table, eventName, action_name, product_id, action_type, placement, type_shop, duration,
                      error_message, view_from);
    }
};

// The member's name is sent as the property's name, so renaming a member starts another property
// in the reports.
enum class USER_PROPERTIES_TYPE {
    unlock_level,
    hard_currency_current,
    soft_currency_current,
    status_internet,
    device_ram,
    device_chip,
    device_capacity,
    device_dpi,
};

struct USER_PROPERTIES {
    USER_PROPERTIES_TYPE user_properties{};
    Text value;
};

// NOLINTEND(readability-identifier-naming)

}  // namespace Analytics
