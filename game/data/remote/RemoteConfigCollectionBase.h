#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "framework/data/ScriptableSetting.h"
#include "game/data/remote/RemoteConfigEntry.h"

namespace Corvane::Quarrow::Scripts {

/// The base of a settings asset `T` made of remote entries, which `T::ForEachEntry` lists.
template <class T>
class RemoteConfigCollectionBase : public Norviks::Runtime::Data::ScriptableSetting<T> {
public:
    /// Fetches every entry in one pass and makes their caches persistent.
    void Init() {
        static_cast<T&>(*this).ForEachEntry(
            [](std::string_view /*name*/, IRemoteConfigEntry& entry) { entry.Fetch(); });
        _fetched = true;
        _onFetchCompleteCallbacks.Raise();
        _onFetchCompleteCallbacks.Clear();
        platform::Prefs::Get().Save();
    }

    bool Fetched() const { return _fetched; }

    /// An action that comes after `Init` does not run.
    void RegisterOnFetchComplete(Owner owner, std::function<void()> action) {
        if (action) _onFetchCompleteCallbacks.Add(owner, std::move(action));
    }

private:
    friend T;
    RemoteConfigCollectionBase() = default;

    bool _fetched = false;
    Event<> _onFetchCompleteCallbacks;
};

}  // namespace Corvane::Quarrow::Scripts
