/*
 * Records analytics calls in the journal and answers its two requests through StandIns. Event
 * parameters can nest, so ToJson converts them before they are recorded. A successful dependency
 * check also starts remote configuration.
 */
#include "platform/desktop/standins/AnalyticsStandIn.h"

#include "platform/desktop/standins/StandIns.h"

namespace platform::desktop {
namespace {

constexpr std::string_view kService = "analytics";

// Visitor for a parameter's value. It passes itself to the visit of each nested value, so maps and
// lists of maps convert to any depth.
struct ToJson {
    Json operator()(std::monostate /*none*/) const { return nullptr; }
    Json operator()(const std::string& text) const { return text; }
    Json operator()(std::int64_t number) const { return number; }
    Json operator()(double number) const { return number; }

    Json operator()(std::span<const AnalyticsParameter> map) const {
        // Made an object explicitly, so that an empty map gives {} and not null. A name that
        // occurs twice keeps its last value.
        Json object = Json::object();
        for (const auto& [name, value] : map) object[name] = std::visit(*this, value);
        return object;
    }

    Json operator()(const std::vector<AnalyticsParameter::Map>& maps) const {
        Json list = Json::array();
        for (const AnalyticsParameter::Map& map : maps) list.push_back((*this)(map));
        return list;
    }
};

}  // namespace

Future<DependencyStatus> AnalyticsStandIn::CheckDependencies() {
    StandIns::Get().Record(kService, "checkDependencies");
    // The lambda completes a copy of what the caller receives, which relies on copies of a Future
    // sharing one result.
    const Future<DependencyStatus> check;
    StandIns::Get().AnswerLater(0, [this, check] {
        if (!StandIns::Get().Setting({"analytics", "available"}, true)) {
            return check.Complete(DependencyStatus::UnavailableDisabled);
        }
        // Comes before the completion, so that whoever reacts to Available can use remote
        // configuration at once.
        _remoteConfig.Start();
        check.Complete(DependencyStatus::Available);
    });
    return check;
}

void AnalyticsStandIn::SetUserId(std::string_view id) {
    StandIns::Get().Record(kService, "setUserId", {{"id", id}});
}

void AnalyticsStandIn::SetUserProperty(std::string_view name, std::string_view value) {
    StandIns::Get().Record(kService, "setUserProperty", {{"name", name}, {"value", value}});
}

void AnalyticsStandIn::LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) {
    StandIns::Get().Record(kService, "logEvent", {{"name", name}, {"params", ToJson()(parameters)}});
}

Future<InstallationId> AnalyticsStandIn::GetInstallationId() {
    StandIns::Get().Record(kService, "getInstallationId");
    const Future<InstallationId> request;
    StandIns::Get().AnswerLater(0, [request] { request.Complete({.id = StandIns::InstallIdFor(kService)}); });
    return request;
}

}  // namespace platform::desktop
