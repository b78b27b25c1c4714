#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/json/FieldTable.h"
#include "game/Prelude.h"
#include "sdk/core/services/IGlobalService.h"

namespace Corvane::Quarrow::Scripts {

/// The game's remote-config service, as the global service locator knows it.
class IQuarrowRemoteConfig : public Kivra::IGlobalService<IQuarrowRemoteConfig> {
public:
    virtual bool IsDataFetched() const = 0;

    /// `defaultValue` until the data is fetched, and for a key without a value. A value that does not convert gives
    /// the zero of `T`, not the default.
    template <class T>
    T GetRemoteConfigData(std::string_view key, const T& defaultValue) const {
        const std::string text = IsDataFetched() ? RemoteText(key) : "";
        return text.empty() ? defaultValue : GetReturnValue<T>(text, key);
    }

    /// Converts a text, or logs why it cannot, naming the key that it is the value of, and gives the zero of `T`. A
    /// record is asked for as an optional.
    template <class T>
    static T GetReturnValue(std::string_view serializedValue, std::string_view key = {}) {
        try {
            return Convert<T>(serializedValue);
        } catch (const std::exception& error) {
            const std::string value = key.empty() ? "A value" : fmt::format("The value of '{}'", key);
            Log::Error("[RemoteConfig] {} does not convert: {}", value, error.what());
            return T{};
        }
    }

private:
    /// Empty when the service has nothing for the key.
    virtual std::string RemoteText(std::string_view key) const = 0;

    template <class T>
    static T Convert(std::string_view text) {
        const auto parsed = [text](std::optional<T> value, std::string_view kind) {
            if (!value) throw std::invalid_argument(fmt::format("\"{}\" is not {}", text, kind));
            return *value;
        };
        if constexpr (std::is_same_v<T, bool>) {
            return parsed(strings::ParseBool(text), "a boolean");
        } else if constexpr (std::is_same_v<T, int>) {
            return parsed(strings::ParseInt(text), "a 32-bit integer");
        } else if constexpr (std::is_same_v<T, float>) {
            return parsed(strings::ParseFloat(text), "a number");
        } else if constexpr (std::is_same_v<T, double>) {
            return parsed(strings::ParseDouble(text), "a number");
        } else if constexpr (std::is_same_v<T, std::string>) {
            return std::string(text);
        } else {
            return json::FromText<T>(text);
        }
    }
};

}  // namespace Corvane::Quarrow::Scripts
