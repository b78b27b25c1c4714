/*
 * Implements the SDK's analytics and remote configuration on top of Firebase. Connect checks the
 * dependencies, then opens the way for events and finally brings in the remote values. Two flags
 * carry this progress: _isFirebaseReady lets events and user properties through, and
 * _isDataFetched lets GetRemoteConfigData ask the service instead of returning the default.
 */
#include "telemetry/firebase/KivraFirebase.h"

#include "engine/core/EnumName.h"
#include "engine/core/Log.h"
#include "platform/RemoteConfigService.h"
#include "telemetry/firebase/FetchRemoteConfig.h"
#include "telemetry/firebase/TestEnvironment.h"

namespace Kivra::FirebaseModule {
namespace {

using platform::AnalyticsService;

// Visitor that turns a parameter's value into text. It passes itself to the values inside a map,
// so nested values take the same route: a map with a = 1 and b = 2 gives "{ a: 1, b: 2 }".
struct FormatValue {
    std::string operator()(std::monostate /*none*/) const { return "null"; }
    std::string operator()(const auto& plain) const { return fmt::to_string(plain); }

    std::string operator()(const Parameter::Map& map) const {
        std::vector<std::string> entries;
        for (const auto& [key, value] : map) entries.push_back(key + ": " + std::visit(*this, value));
        return fmt::format("{{ {} }}", fmt::join(entries, ", "));
    }

    std::string operator()(const std::vector<Parameter::Map>& maps) const {
        std::vector<std::string> items;
        for (const Parameter::Map& map : maps) items.push_back((*this)(map));
        return fmt::format("[ {} ]", fmt::join(items, ", "));
    }
};

void Echo(std::string_view eventName, std::span<const Parameter> parameters) {
    std::string text = fmt::format("[Firebase] LogEvent: {}\nParameters:\n", eventName);
    for (const auto& [name, value] : parameters) {
        text += fmt::format("  {} : {}\n", name, std::visit(FormatValue(), value));
    }
    Log::Write(Log::Level::Info, text);
}

}  // namespace

void KivraFirebase::Awake() {
    IFirebaseTracking::Register(this);
    IRemoteConfig::Register(this);
}

Task KivraFirebase::Connect() {
    const platform::DependencyStatus status = co_await AnalyticsService::Get().CheckDependencies();
    if (status != platform::DependencyStatus::Available) {
        Log::Error("Could not resolve all Firebase dependencies: {}", EnumName(status));
        co_return;
    }
    // Set before the fetch, so events need not wait for the remote values.
    _isFirebaseReady = true;
    co_await FetchRemoteValues();
    co_await ActivateRemoteValues();
    // Set even if the fetch or the activation failed. Values that come back empty still give way
    // to the default.
    _isDataFetched = true;
}

void KivraFirebase::LogEvent(std::string_view eventName, std::span<const Parameter> parameters) {
    // Events that come too early are dropped, not queued.
    if (!_isFirebaseReady) return;
    AnalyticsService::Get().LogEvent(eventName, parameters);
    if (TestEnvironment::IsTestEnvironment()) Echo(eventName, parameters);
}

void KivraFirebase::SetUserProperty(std::string_view propertyName, std::string_view propertyValue) {
    if (_isFirebaseReady) AnalyticsService::Get().SetUserProperty(propertyName, propertyValue);
}

std::string KivraFirebase::GetRemoteConfigData(std::string_view key, std::string_view defaultValue) const {
    try {
        std::string value = _isDataFetched ? platform::RemoteConfigService::Get().GetValue(key) : "";
        if (!value.empty()) return value;
    } catch (const std::exception& error) {
        Log::Error("Error getting data: {}", error.what());
    }
    // Reached before the data is in, for an empty value and after an exception.
    return std::string(defaultValue);
}

}  // namespace Kivra::FirebaseModule
