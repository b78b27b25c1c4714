#include "platform/desktop/standins/RemoteConfigStandIn.h"

#include "platform/DateTime.h"
#include "platform/desktop/standins/StandIns.h"

namespace platform::desktop {
namespace {

constexpr double kDefaultDelay = 0.2;
constexpr const char* kDatePattern = "%Y-%m-%dT%H:%M:%S";

}  // namespace

Future<RequestOutcome> RemoteConfigStandIn::Fetch(std::chrono::seconds cacheAge) {
    RequireStarted();
    StandIns& standIns = StandIns::Get();
    standIns.Record("analytics", "fetchRemoteConfig", {{"cacheAge", cacheAge.count()}});

    const Future<RequestOutcome> fetch;
    const auto outcome = standIns.Setting<std::string>({"remoteConfig", "outcome"}, "ok");
    // No answer is scheduled, so this Future never completes.
    if (outcome == "never") return fetch;
    standIns.AnswerLater(standIns.Setting({"remoteConfig", "delay"}, kDefaultDelay), [this, fetch, outcome] {
        // A failed fetch leaves the values of an earlier one in place, and Activate can still
        // succeed with them.
        if (outcome == "fail") return fetch.Complete(RequestOutcome::Faulted);
        _fetched = ServerValues();
        fetch.Complete(RequestOutcome::Completed);
    });
    return fetch;
}

Future<RequestOutcome> RemoteConfigStandIn::Activate() {
    RequireStarted();
    StandIns::Get().Record("analytics", "activateRemoteConfig");
    const Future<RequestOutcome> activation;
    StandIns::Get().AnswerLater(0, [this, activation] {
        // Replaces the whole set, so keys missing from the latest fetch disappear. The fetched
        // values are kept, and activating again succeeds.
        if (_fetched) _active = *_fetched;
        activation.Complete(_fetched ? RequestOutcome::Completed : RequestOutcome::Faulted);
    });
    return activation;
}

std::string RemoteConfigStandIn::GetValue(std::string_view key) const {
    RequireStarted();
    const auto found = _active.find(key);
    // An unknown key cannot be told from one whose value is empty.
    return found == _active.end() ? "" : found->second;
}

RemoteConfigStandIn::Values RemoteConfigStandIn::ServerValues() {
    const DateTime now = DateTime::Now();
    const DateTime monthStart = DateTime::FromLocal(now.Year(), now.Month(), 1);
    // One second before the next month begins, which needs no table of month lengths.
    const DateTime monthEnd = DateTime::FromLocal(now.Year(), now.Month() + 1, 1) - std::chrono::seconds(1);
    Values values{{"lunetStartDate", monthStart.Format(kDatePattern)}, {"lunetEndDate", monthEnd.Format(kDatePattern)}};

    // A record or a number may be written as it is, without the quotes of the text that it is served as.
    const auto configured = StandIns::Get().Setting({"remoteConfig", "values"}, std::map<std::string, Json>());
    // Applied after the defaults, so a configured date replaces the computed one. A number such as
    // 5 is stored as the text 5.
    for (const auto& [key, value] : configured) {
        values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return values;
}

void RemoteConfigStandIn::RequireStarted() const {
    if (!_isStarted) throw std::logic_error("Remote configuration was used before the analytics service had started");
}

}  // namespace platform::desktop
