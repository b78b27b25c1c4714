#pragma once

#include "platform/AdMediation.h"
#include "platform/desktop/standins/StandIns.h"

/// How `services.json` wants an ad unit to answer: by its own entry in "units", else by "default".
namespace platform::desktop::AdScript {

inline constexpr std::string_view kService = "ads";

bool ShowFails(const std::string& adUnitId);
AdInfo InfoOf(const std::string& adUnitId);

/// Ends a load on a later frame: in `events.loadFailed`, or by calling `onFilled`.
void AnswerLoad(const std::string& adUnitId, const AdEvents& events, std::function<void()> onFilled);

void Record(std::string_view call, std::string_view format, const std::string& adUnitId,
            const Json& details = Json::object());

}  // namespace platform::desktop::AdScript
