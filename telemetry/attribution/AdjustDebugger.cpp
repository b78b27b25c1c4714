/*
 * Fills the attribution box of the debug console from the registered KivraAdjust, the AdjustConfig
 * and the list of tracked events. Fields collects the rows, and GetStringEventList builds the
 * longest of them by passing each event to Describe, which in turn formats the reply through
 * DescribeResponse. Nothing is cached, so each call shows the state of that moment.
 */
#include "telemetry/attribution/AdjustDebugger.h"

#include <nlohmann/json.hpp>

#include "engine/core/Strings.h"
#include "telemetry/attribution/AdjustConfig.h"
#include "telemetry/attribution/JsonPrettyPrinter.h"
#include "telemetry/attribution/KivraAdjust.h"

namespace Kivra::Adjust {
namespace {

std::string DescribeResponse(std::string_view text) {
    try {
        return JsonPrettyPrinter::PrettyFormatJson(json::Parse(text));
    } catch (const json::Error&) {
        // A reply that is not valid JSON, such as plain text, shows as an empty object instead of
        // breaking the whole list.
        return "{}";
    }
}

std::string Describe(std::size_t number, const EventWithStatus& event) {
    return fmt::format("<color=#FFFF00><b>[{}]</b></color> {}\n  • {}\n  • {}\n  • <color=#FFFFFF>Json: {}</color>\n",
                       number, event.Status(), event.TokenFormatted(), event.TimeFormatted(),
                       DescribeResponse(event.JsonResponse));
}

}  // namespace

std::vector<DebuggerButton> AdjustDebugger::Buttons() const {
    return {{"Switch Sandbox Mode", KivraAdjust::SwitchSandboxMode}};
}

std::vector<DebuggerField> AdjustDebugger::Fields() const {
    const Ref<KivraAdjust> wrapper = ServiceLocator::Global().TryGet<KivraAdjust>();
    const Ref<AdjustConfig> config = AdjustConfig::Instance();
    return {
        {"AppToken:", wrapper ? wrapper->AppToken() : ""},
        {"Environment", wrapper ? EnumName(wrapper->Environment()) : ""},
        {"IapToken", config ? config->IapToken() : ""},
        {"Adjust Id", wrapper ? wrapper->AdjustId() : ""},
        {"Campaign Name", wrapper ? wrapper->CampaignName() : ""},
        {"Campaign Type", wrapper ? EnumName(wrapper->GetCampaignType()) : ""},
        {"Cheat Sandbox Mode", std::string(strings::FromBool(KivraAdjust::IsForceSandboxMode()))},
        {"Event List (Success & Failure)", GetStringEventList()},
    };
}

std::string AdjustDebugger::GetStringEventList() {
    if (!IAdjustEventCallbackListProvider::Exist()) return "NULL";
    const std::span events = IAdjustEventCallbackListProvider::Global()->CallbackEventList();
    if (events.empty()) return "No events found";

    // The empty last argument is padded to 60 signs, which draws the rule under the heading.
    std::string text = fmt::format(
        "<size=14><b>Event Summary</b></size>\n<color=#FFFFFF>Total Events: <b>{}</b></color>\n"
        "<color=#CCCCCC>{:=<60}</color>\n",
        events.size(), "");
    for (std::size_t number = 1; number <= events.size(); ++number) {
        if (number > 1) text += fmt::format("<color=#666666>{:-<40}</color>\n", "");
        // The list is oldest first, so it is read from the back: with 3 events, number 1 takes
        // index 2 and number 3 takes index 0.
        text += Describe(number, events[events.size() - number]);
    }
    return text;
}

}  // namespace Kivra::Adjust
