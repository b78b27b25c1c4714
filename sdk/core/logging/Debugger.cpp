/*
 * Drops SDK messages above the configured level and passes the rest to the engine's log. The
 * public functions only pair a level with a channel; `Write` does the filtering and tagging.
 */
#include "sdk/core/logging/Debugger.h"

#include "sdk/core/KivraSetting.h"

namespace Kivra::Debugger {
namespace {

void Write(ELogLevel level, Log::Level channel, std::string_view message, Tag tag) {
    // With Warning (1) configured, an Info message (2) is dropped, while Warning and Error (0)
    // pass.
    if (LogLevel() < level) return;
    Log::Write(channel, tag ? fmt::format("[{}] {}", *tag, message) : message);
}

}  // namespace

ELogLevel LogLevel() {
    return KivraSetting::IsExist() ? KivraSetting::Instance()->LogLevel() : ELogLevel::Info;
}

void LogError(std::string_view message, Tag tag) {
    Write(ELogLevel::Error, Log::Level::Error, message, tag);
}

void LogWarning(std::string_view message, Tag tag) {
    Write(ELogLevel::Warning, Log::Level::Warning, message, tag);
}

void LogInfo(std::string_view message, Tag tag) {
    Write(ELogLevel::Info, Log::Level::Info, message, tag);
}

void LogSilly(std::string_view message, Tag tag) {
    // Silly shares the engine's Info channel, so only the filter tells them apart.
    Write(ELogLevel::Silly, Log::Level::Info, message, tag);
}

}  // namespace Kivra::Debugger
