/*
 * Turns the "ads" settings into the outcome of each load and show, and adds the format and unit to
 * the journal entries of both kinds of ads.
 */
#include "platform/desktop/standins/ads/AdScript.h"

namespace platform::desktop::AdScript {
namespace {

constexpr double kLoadSeconds = 0.1;
constexpr double kDefaultRevenue = 0.002;

template <class T>
T UnitSetting(const std::string& adUnitId, std::string_view name, T fallback) {
    const StandIns& standIns = StandIns::Get();
    // The "default" value is looked up first and serves as the fallback for the unit's own. If
    // "default" has revenue 0.01 and a unit has none, or one of the wrong type, that unit pays
    // 0.01.
    return standIns.Setting({kService, "units", adUnitId, name},
                            standIns.Setting({kService, "default", name}, std::move(fallback)));
}

}  // namespace

bool ShowFails(const std::string& adUnitId) {
    // The type is named because "ok" alone would deduce a `const char*`. Only the exact text
    // "fail" makes a show fail.
    return UnitSetting<std::string>(adUnitId, "show", "ok") == "fail";
}

AdInfo InfoOf(const std::string& adUnitId) {
    return {.adUnitId = adUnitId,
            .revenue = UnitSetting(adUnitId, "revenue", kDefaultRevenue),
            .networkName = "Placeholder",
            .networkPlacement = "placeholder-" + adUnitId,
            .waterfallName = "Default"};
}

void AnswerLoad(const std::string& adUnitId, const AdEvents& events, std::function<void()> onFilled) {
    // An empty unit id gets no fill, whatever the settings say. The outcome is chosen now, and
    // only its delivery waits.
    if (!adUnitId.empty() && UnitSetting<std::string>(adUnitId, "load", "ok") != "fail") {
        return StandIns::Get().AnswerLater(kLoadSeconds, std::move(onFilled));
    }
    StandIns::Get().AnswerLater(
        kLoadSeconds, [&events, adUnitId] { events.loadFailed.Raise(adUnitId, {"No fill", "The network had no ad"}); });
}

void Record(std::string_view call, std::string_view format, const std::string& adUnitId, const Json& details) {
    Json entry{{"format", format}, {"adUnitId", adUnitId}};
    entry.update(details);
    StandIns::Get().Record(kService, call, entry);
}

}  // namespace platform::desktop::AdScript
