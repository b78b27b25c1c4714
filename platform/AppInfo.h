#pragma once

#include <string>

#include "platform/Service.h"

namespace platform {

/// The installed application, as its package describes it.
struct AppInfo : Service<AppInfo> {
    AppInfo();

    std::string companyName = "Corvane";
    std::string productName = "Quarrow";
    std::string identifier = "com.corvane.quarrow";
    std::string version;
};

}  // namespace platform
