#pragma once

#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/json/FieldTable.h"
#include "platform/Prefs.h"
#include "sdk/core/Prelude.h"

namespace Kivra {

/// One typed value in the preference store, kept as its JSON text. It reads as its default while the key is absent or
/// its text is unreadable. It caches what it read, so it must not outlast the run: keep it in a `PerRun`.
template <class T>
class KivraPrefs {
public:
    KivraPrefs(std::string key, T defaultValue) : _key(std::move(key)), _defaultValue(std::move(defaultValue)) {}

    T Value() const {
        if (!HasKey()) return _defaultValue;
        if (!_cacheValue) _cacheValue = Deserialize(platform::Prefs::Get().GetString(_key));
        return *_cacheValue;
    }

    /// Tells the listeners, also when the value is the same as before.
    void SetValue(const T& value) {
        platform::Prefs::Get().SetString(_key, json::ToText(value));
        _cacheValue = value;
        _onValueChange.Raise(value);
    }

    bool HasKey() const { return platform::Prefs::Get().HasKey(_key); }
    void Delete() { platform::Prefs::Get().DeleteKey(_key); }

    ListenerId RegisterOnValueChange(Owner owner, std::function<void(const T&)> listener) {
        return _onValueChange.Add(owner, std::move(listener));
    }

    void UnregisterOnValueChange(ListenerId listener) { _onValueChange.Remove(listener); }

private:
    T Deserialize(std::string_view text) const {
        try {
            T value = _defaultValue;
            json::Overwrite(text, value);
            return value;
        } catch (const json::Error&) {
            Log::Info("Failed to deserialize preference key '{}' to type '{}'. Using default value.", _key,
                      TypeName<T>());
            return _defaultValue;
        }
    }

    std::string _key;
    T _defaultValue;
    mutable std::optional<T> _cacheValue;
    Event<const T&> _onValueChange;
};

}  // namespace Kivra
