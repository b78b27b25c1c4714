#pragma once

#include <string>

#include "sdk/core/services/IGlobalService.h"

namespace Kivra {

/// The SDK's door to remote configuration.
class IRemoteConfig : public IGlobalService<IRemoteConfig> {
public:
    virtual bool IsDataFetched() const = 0;

    /// The default stands in for an empty value, and for every value until the data has been fetched.
    virtual std::string GetRemoteConfigData(std::string_view key, std::string_view defaultValue) const = 0;
};

}  // namespace Kivra
