/*
 * Takes the version from `QUARROW_VERSION`; the other fields keep their header defaults.
 */
#include "platform/AppInfo.h"

namespace platform {

AppInfo::AppInfo() : version(QUARROW_VERSION) {}

}  // namespace platform
