/*
 * Keeps a clock, `_now`, that moves only when `Update` adds the real seconds of a frame. The clock
 * stamps each journal entry and decides when a queued answer falls due, so nothing queued runs
 * until `Update` is called. Settings are read once, at construction.
 */
#include "platform/desktop/standins/StandIns.h"

#include <cmath>

#include "engine/core/Files.h"
#include "engine/core/Guard.h"
#include "platform/Crypto.h"
#include "platform/Device.h"

namespace platform::desktop {
namespace {

Json ReadSettings(const std::filesystem::path& file) {
    const std::optional<std::string> text = files::Read(file);
    // The null Json returned here holds no members, so each setting then takes its fallback.
    if (!text) return {};
    try {
        Json settings = json::Parse(*text);
        if (settings.is_object()) return settings;
        Log::Error("services.json is ignored: it is not an object");
    } catch (const json::Error& error) {
        Log::Error("services.json is ignored: {}", error.what());
    }
    return {};
}

}  // namespace

StandIns::StandIns(const DataFolder& folder)
    : _folder(folder), _settings(ReadSettings(folder.ServicesFile())), _journal(folder.JournalFile()) {}

const Json* StandIns::Find(std::initializer_list<std::string_view> path) const {
    const Json* member = &_settings;
    for (const std::string_view name : path) {
        const auto found = member->find(std::string(name));
        // On a value that is not an object `find` gives `end()`, so a path that runs through a
        // number or a text counts as missing.
        if (found == member->end()) return nullptr;
        member = &*found;
    }
    return member;
}

void StandIns::Record(std::string_view service, std::string_view call, const Json& details) {
    Json entry{{"time", std::round(_now * 1000) / 1000}, {"service", service}, {"call", call}};
    entry.update(details);
    _journal.Append(json::Dump(entry));
}

void StandIns::AnswerLater(double delay, std::function<void()> answer) {
    // Clamping keeps a negative delay from overtaking answers that are already due.
    _answersByTime.emplace(_now + std::max(delay, 0.0), std::move(answer));
}

std::string StandIns::InstallIdFor(std::string_view service) {
    constexpr std::size_t kDigits = 32;
    // The digest has 64 hex digits, of which the first 32 are kept.
    return crypto::ToHex(crypto::HmacSha256(Device::Get().Info().uniqueId, service)).substr(0, kDigits);
}

void StandIns::Update(double realSeconds) {
    _now += realSeconds;
    // What these answers queue stands behind them, and waits for the next frame.
    auto dueCount = std::distance(_answersByTime.begin(), _answersByTime.upper_bound(_now));
    // Each answer leaves the queue before it runs, so it can add others without disturbing this
    // loop.
    for (; dueCount > 0; --dueCount) {
        Guarded("a stand-in's answer", _answersByTime.extract(_answersByTime.begin()).mapped());
    }
}

}  // namespace platform::desktop
