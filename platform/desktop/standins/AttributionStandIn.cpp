/*
 * Records attribution calls and replies after a configurable delay. The getters reply by
 * completing a Future, while Start and TrackEvent reply by raising events. Only TrackEvent looks
 * at whether Start has been called; the getters answer either way.
 */
#include "platform/desktop/standins/AttributionStandIn.h"

#include "engine/core/EnumName.h"
#include "platform/DateTime.h"
#include "platform/desktop/standins/StandIns.h"

namespace platform::desktop {
namespace {

constexpr std::string_view kService = "attribution";
constexpr double kDefaultDelay = 0.5;

// Every reply in this code passes through here, and the delay is looked up anew each time.
void AnswerLater(std::function<void()> answer) {
    StandIns::Get().AnswerLater(StandIns::Get().Setting({kService, "delay"}, kDefaultDelay), std::move(answer));
}

std::string Adid() {
    // The fallback is an ordinary argument, so the install id is worked out even when an adid is
    // configured.
    return StandIns::Get().Setting({kService, "adid"}, StandIns::InstallIdFor(kService));
}

Attribution ConfiguredAttribution() {
    return {StandIns::Get().Setting<std::string>({kService, "campaign"}, "")};
}

Json Describe(const AttributionEvent& event) {
    // Optional details are left out when absent, and params comes into being with the first
    // callback parameter.
    Json details{{"token", event.token}};
    if (event.revenue) details.update({{"revenue", event.revenue->amount}, {"currency", event.revenue->currency}});
    if (!event.productId.empty()) details["productId"] = event.productId;
    if (!event.purchaseToken.empty()) details["purchaseToken"] = event.purchaseToken;
    for (const auto& [name, value] : event.callbackParameters) details["params"][name] = value;
    return details;
}

}  // namespace

void AttributionStandIn::Start(const AttributionConfig& config) {
    StandIns::Get().Record(kService, "start",
                           {{"appToken", config.appToken},
                            {"environment", EnumName(config.environment)},
                            {"logLevel", EnumName(config.logLevel)}});
    _isStarted = true;
    const Attribution attribution = ConfiguredAttribution();
    // An empty campaign means that there is no attribution to announce. The value is fixed here,
    // while GetAttribution reads the setting only when its reply is due.
    if (!attribution.campaign.empty()) AnswerLater([this, attribution] { attributionChanged.Raise(attribution); });
}

Future<std::string> AttributionStandIn::GetAdid() {
    StandIns::Get().Record(kService, "getAdid");
    const Future<std::string> answer;
    AnswerLater([answer] { answer.Complete(Adid()); });
    return answer;
}

Future<std::optional<Attribution>> AttributionStandIn::GetAttribution() {
    StandIns::Get().Record(kService, "getAttribution");
    const Future<std::optional<Attribution>> answer;
    // Without a configured campaign this still holds an Attribution, with an empty campaign, and
    // not an empty optional.
    AnswerLater([answer] { answer.Complete(ConfiguredAttribution()); });
    return answer;
}

void AttributionStandIn::TrackEvent(const AttributionEvent& event) {
    StandIns::Get().Record(kService, "trackEvent", Describe(event));
    // Decided at the time of the call: an event tracked before Start fails even if Start follows
    // before the reply.
    const bool isTracked = _isStarted && !event.token.empty();
    const Json response{{"adid", Adid()}, {"message", isTracked ? "Event tracked" : "Event refused"}};
    const AttributionEventOutcome outcome{event.token, DateTime::Now().ToRoundTripText(), json::Dump(response)};
    // The outcome is captured by value because the caller's event may be gone by then; this object
    // has to live until the reply.
    AnswerLater([this, isTracked, outcome] { (isTracked ? eventSucceeded : eventFailed).Raise(outcome); });
}

void AttributionStandIn::TrackAdRevenue(const AdRevenue& adRevenue) {
    // Revenue is only recorded; no event reports an outcome.
    StandIns::Get().Record(kService, "trackAdRevenue",
                           {{"source", adRevenue.source},
                            {"revenue", adRevenue.revenue.amount},
                            {"currency", adRevenue.revenue.currency},
                            {"network", adRevenue.network},
                            {"adUnit", adRevenue.adUnit},
                            {"placement", adRevenue.placement}});
}

}  // namespace platform::desktop
