#pragma once

#include <string>
#include <string_view>

#include "platform/Service.h"

namespace platform {

/// The persistent preference store. A key holds a text or an integer; reading it as the other gives the fallback.
/// Changes reach the disk by the end of their frame.
class Prefs : public Service<Prefs> {
public:
    virtual bool HasKey(std::string_view key) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;
    virtual int GetInt(std::string_view key, int fallback = 0) const = 0;

    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    /// Writes the changes so far now, all of them or none.
    virtual void Save() = 0;
};

}  // namespace platform
