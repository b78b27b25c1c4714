/*
 * Passes each log line to an optional rotating file and then to an optional observer, both held in
 * one process-wide `Outputs`. The file logger reports trouble through a callback that sets a flag
 * there, which `Write` reads straight after logging. Nothing here locks and the sink is the
 * single-threaded kind, so calls must not overlap.
 */
#include "engine/core/Log.h"

#include <cstdio>

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include "engine/core/Files.h"

namespace engine::Log {
namespace {

constexpr std::size_t kMaxFileBytes = std::size_t{2} << 20;
// With the current file that makes three, so about 6 MiB in all.
constexpr std::size_t kOlderFilesKept = 2;

struct Outputs {
    std::unique_ptr<spdlog::logger> file;
    bool hasFileFailed = false;
    std::function<void(Level, std::string_view)> observer;
};

Outputs& Current() {
    static Outputs outputs;
    return outputs;
}

spdlog::level::level_enum ToFileLevel(Level level) {
    switch (level) {
        case Level::Warning: return spdlog::level::warn;
        case Level::Error: return spdlog::level::err;
        case Level::Info: break;
    }
    return spdlog::level::info;
}

}  // namespace

void Write(Level level, std::string_view message) {
    Outputs& outputs = Current();
    // Cleared for each line, so that an earlier failure does not send this one to stderr.
    outputs.hasFileFailed = false;
    if (outputs.file) outputs.file->log(ToFileLevel(level), message);
    // A full disk takes the log with it, just when there is something to say.
    if (outputs.hasFileFailed && level == Level::Error) std::fputs(fmt::format("{}\n", message).c_str(), stderr);
    if (outputs.observer) outputs.observer(level, message);
}

void OpenFile(const std::filesystem::path& file) {
    spdlog::file_event_handlers handlers;
    // Runs before each opening, so the new file begun by a rotation gets the narrow mode too.
    handlers.before_open = [](const spdlog::filename_t& name) { files::KeepOwnerOnly(name); };
    auto logger =
        std::make_unique<spdlog::logger>("", std::make_shared<spdlog::sinks::rotating_file_sink_st>(
                                                 file.string(), kMaxFileBytes, kOlderFilesKept, false, handlers));
    logger->set_pattern("%Y-%m-%d %H:%M:%S.%e [%l] %v");
    logger->set_error_handler([](const std::string& /*reason*/) { Current().hasFileFailed = true; });
    // Every `Level` maps to info or above, so each line is flushed at once and a failed flush
    // shows within the same `Write`.
    logger->flush_on(spdlog::level::info);
    Current().file = std::move(logger);
}

void CloseFile() {
    Current().file.reset();
}

void SetObserver(std::function<void(Level, std::string_view)> observer) {
    Current().observer = std::move(observer);
}

}  // namespace engine::Log
