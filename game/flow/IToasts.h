#pragma once

#include <string_view>

namespace Corvane::Quarrow::Scripts {

/// Where `Global` tells the player why it refuses an ad.
class IToasts {
public:
    virtual ~IToasts() = default;

    virtual void ShowToast(std::string_view message) = 0;
};

}  // namespace Corvane::Quarrow::Scripts
