#pragma once

#include <functional>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "platform/Service.h"
#include "platform/desktop/DataFolder.h"
#include "platform/desktop/standins/Journal.h"

namespace platform::desktop {

/// What the local stand-ins for outside services share: their settings from `services.json`, the journal of the
/// calls that reach them, and the queue that makes each answer arrive on a later frame.
class StandIns final : public Service<StandIns> {
public:
    explicit StandIns(const DataFolder& folder);

    const DataFolder& Folder() const { return _folder; }

    /// The member of `services.json` at `path`, e.g. `Setting({"ads", "startDelay"}, 0.2)`. One that is missing gives
    /// the fallback, and so does one of another type, with a warning.
    template <class T>
    T Setting(std::initializer_list<std::string_view> path, T fallback) const {
        const Json* member = Find(path);
        if (!member) return fallback;
        try {
            return member->get<T>();
        } catch (const Json::exception&) {
            Log::Warning("services.json: {} has the wrong type and is ignored", fmt::join(path, "."));
            return fallback;
        }
    }

    /// Writes a journal line: the time, `service`, `call` and the members of `details`.
    void Record(std::string_view service, std::string_view call, const Json& details = Json::object());

    /// Runs `answer` at the start of a later frame, `delay` real seconds from now. Answers due together keep their
    /// order. A stand-in lasts as long as the queue runs, so it may capture itself.
    void AnswerLater(double delay, std::function<void()> answer);

    /// The id under which a service knows this install. It is the same in every run, and differs between services.
    static std::string InstallIdFor(std::string_view service);

    void Update(double realSeconds);

private:
    const Json* Find(std::initializer_list<std::string_view> path) const;

    const DataFolder& _folder;
    Json _settings;
    Journal _journal;
    double _now = 0;
    std::multimap<double, std::function<void()>> _answersByTime;
};

}  // namespace platform::desktop
