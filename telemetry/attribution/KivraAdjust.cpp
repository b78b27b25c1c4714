/*
 * Connects the game to the attribution service: it starts the service, keeps the ad id, the
 * campaign and the event outcomes it reports, and forwards events, ad revenue and purchases to it.
 * Awake registers the object with the service registry, and Start then chooses the environment,
 * subscribes and asks for the first values. Answers arrive later through the coroutines and the
 * subscribed handlers, so the getters may return empty texts for a while. The tracking methods
 * first ask AntiCheat and send nothing for a cheater.
 */
#include "telemetry/attribution/KivraAdjust.h"

#include "engine/core/EnumName.h"
#include "platform/Shell.h"
#include "sdk/core/KivraPrefs.h"
#include "telemetry/attribution/AdjustConfig.h"
#include "telemetry/firebase/AntiCheat.h"

namespace Kivra::Adjust {
namespace {

using platform::AttributionEnvironment;
using platform::AttributionService;

/// What is left of a price after tax and the store's share.
constexpr float kNetShareOfPrice = 0.65f;

struct ForceSandboxMode : KivraPrefs<bool> {
    ForceSandboxMode() : KivraPrefs("kivra_adjust_force_sandbox_mode", false) {}
};

PerRun<ForceSandboxMode> forceSandboxMode;

void LogInfo(const std::string& message) {
    Debugger::LogInfo(message, AdjustConst::DEBUG_TAG);
}

/// Empty unless `objectText` is a JSON object with a text of that name.
std::string TextMember(std::string_view objectText, std::string_view name) {
    // Binds a single field under a name known only at run time, so one type serves each level of
    // the receipt.
    struct Member {
        std::string_view name;
        std::string text;
        void Fields(FieldTable& table) { table.Add(name, text); }
    } member{name, {}};
    try {
        json::Overwrite(objectText, member);
        return member.text;
    } catch (const json::Error&) {
        return {};
    }
}

/// The receipt holds its payload as JSON text, and the payload holds the purchase in the same way.
std::string PurchaseTokenOf(std::string_view receipt) {
    // Read from the inside out: "Payload" of the receipt, then "json" of that text, then
    // "purchaseToken". If a level fails, it gives an empty text, which the next level cannot parse
    // either, so the result is empty and nothing is thrown.
    return TextMember(TextMember(TextMember(receipt, "Payload"), "json"), "purchaseToken");
}

}  // namespace

bool KivraAdjust::IsForceSandboxMode() {
    return forceSandboxMode->Value();
}

void KivraAdjust::SwitchSandboxMode() {
    // The new value only takes effect when Start reads it in the next run.
    forceSandboxMode->SetValue(!IsForceSandboxMode());
    platform::Shell::Get().Quit();
}

void KivraAdjust::Awake() {
    IAdjustService::Register(this);
    // Registered under its own type as well, because AppToken and Environment are not part of the
    // two interfaces.
    IGlobalService<KivraAdjust>::Register(this);
    IAdjustEventCallbackListProvider::Register(this);
}

void KivraAdjust::Start() {
    const Ref<AdjustConfig> config = AdjustConfig::Instance();
    // Returns before subscribing, so the app token stays empty and no outcomes are recorded.
    if (!config) return Debugger::LogError("AdjustConfig is missing, so attribution is off.", AdjustConst::DEBUG_TAG);
    _appToken = config->AppToken();
    _environment = IsForceSandboxMode() ? AttributionEnvironment::Sandbox : AttributionEnvironment::Production;

    AttributionService& service = AttributionService::Get();
    // The handlers are added before the service starts, so that none of its early reports is
    // missed.
    service.eventSucceeded.Add(this, [this](const auto& outcome) { RecordOutcome(outcome, true); });
    service.eventFailed.Add(this, [this](const auto& outcome) { RecordOutcome(outcome, false); });
    service.attributionChanged.Add(this, &KivraAdjust::AttributionChangedDelegate);
    service.Start({_appToken, _environment, platform::AttributionLogLevel::Error});
    // Neither request is awaited here, so Start does not depend on their answers.
    RequestAdId();
    RequestAttribution();
    LogInfo(fmt::format("Init Adjust: {}-{}", _appToken, EnumName(_environment)));
}

Task KivraAdjust::RequestAdId() {
    const std::string adId = co_await AttributionService::Get().GetAdid();
    if (adId.empty()) co_return;
    _adjustId = adId;
    LogInfo("Adjust AdId: " + adId);
}

Task KivraAdjust::RequestAttribution() {
    const std::optional<platform::Attribution> attribution = co_await AttributionService::Get().GetAttribution();
    OnGetAttribution(attribution);
}

void KivraAdjust::AttributionChangedDelegate(const platform::Attribution& attribution) {
    LogInfo("Adjust Attribution Changed: " + attribution.campaign);
    OnGetAttribution(attribution);
}

void KivraAdjust::OnGetAttribution(const std::optional<platform::Attribution>& attribution) {
    LogInfo("Adjust Attribution Changed");
    if (!attribution) return;
    LogInfo("Adjust Attribution Changed: " + attribution->campaign);
    // The campaign found earlier stays when an answer lacks one, since GetCampaignType would
    // otherwise turn to Organic.
    if (attribution->campaign.empty()) return;
    _campaignName = attribution->campaign;
    LogInfo("Adjust Campaign: " + _campaignName);
}

void KivraAdjust::RecordOutcome(const platform::AttributionEventOutcome& outcome, bool isSuccess) {
    Log::Info("Adjust {} Event: {}", isSuccess ? "Success" : "Failed", outcome.token);
    Log::Info("{}", outcome.timestamp);
    // Appending keeps the list oldest first, as CallbackEventList promises.
    _eventWithStatusList.push_back({outcome.token, outcome.timestamp, isSuccess, outcome.jsonResponse});
}

void KivraAdjust::TrackEvent(std::string_view adjustToken) {
    if (!AntiCheat::IsCheater()) AttributionService::Get().TrackEvent({.token = std::string(adjustToken)});
}

void KivraAdjust::TrackAdRevenue(const platform::AdRevenue& adRevenue) {
    if (!AntiCheat::IsCheater()) AttributionService::Get().TrackAdRevenue(adRevenue);
}

void KivraAdjust::TrackEventIap(const platform::Purchase& purchase) {
    // The purchase token comes from the settings, so without them there is no event to name.
    if (AntiCheat::IsCheater() || !AdjustConfig::IsExist()) return;
    const std::string token = AdjustConfig::Instance()->IapToken();
    Log::Info("{}", token);
    // The revenue sent is the net share in the purchase's own currency: a price of 10 is reported
    // as 6.5. The log line below shows the full price.
    AttributionService::Get().TrackEvent({
        .token = token,
        .revenue = platform::Revenue{purchase.localizedPrice * double{kNetShareOfPrice}, purchase.isoCurrencyCode},
        .productId = purchase.productId,
        .purchaseToken = PurchaseTokenOf(purchase.receipt),
        .callbackParameters = {{"tax_included", "TRUE"}, {"tax_amount", "0.65"}},
    });
    LogInfo(fmt::format("Adjust Purchase: {}, {} {}, transaction {}", purchase.productId, purchase.localizedPrice,
                        purchase.isoCurrencyCode, purchase.transactionId));
}

}  // namespace Kivra::Adjust
