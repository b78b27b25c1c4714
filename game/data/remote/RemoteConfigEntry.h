#pragma once

#include <optional>
#include <string>

#include "game/data/remote/IQuarrowRemoteConfig.h"
#include "platform/Prefs.h"
#include "sdk/core/services/ServiceLocator.h"

namespace Corvane::Quarrow::Scripts {

class IRemoteConfigEntry {
public:
    virtual void Fetch() = 0;
    virtual bool IsFetching() const = 0;

protected:
    ~IRemoteConfigEntry() = default;
};

/// One remotely tunable value. What it last held is cached in the preference store under its key, so the asset's
/// default applies only while nothing was ever cached.
template <class T>
class RemoteConfigEntry final : public IRemoteConfigEntry {
public:
    std::string key;
    /// When false, the entry ignores both the remote value and the cache.
    bool fetch = true;
    T defaultValue{};
    T value{};

    void Fetch() override {
        if (!fetch) {
            value = defaultValue;
            return;
        }
        platform::Prefs& prefs = platform::Prefs::Get();
        T fallback = defaultValue;
        if (prefs.HasKey(key))
            Take(IQuarrowRemoteConfig::GetReturnValue<Converted>(prefs.GetString(key), key), fallback);

        const auto& remote = Kivra::ServiceLocator::Global().Get<IQuarrowRemoteConfig>();
        value = fallback;
        Take(remote.GetRemoteConfigData<Converted>(key, fallback), value);
        prefs.SetString(key, ToString());
    }

    bool IsFetching() const override { return fetch; }

    std::string ToString(bool /*prettyPrint*/ = false) const {
        if constexpr (Record<T>) {
            return value.ToString();
        } else if constexpr (std::is_same_v<T, bool>) {
            return value ? "True" : "False";
        } else {
            return fmt::format("{}", value);
        }
    }

    void ClearCache() const { platform::Prefs::Get().DeleteKey(key); }
    void Print(bool /*prettyPrint*/) const {}

    void Fields(FieldTable& table) { ENGINE_FIELDS(table, key, fetch, defaultValue, value); }

private:
    /// A malformed record converts to none, where a malformed number or flag converts to zero.
    using Converted = std::conditional_t<Record<T>, std::optional<T>, T>;

    static void Take(std::optional<T> converted, T& target) {
        if (converted) target = std::move(*converted);
    }
};

}  // namespace Corvane::Quarrow::Scripts
