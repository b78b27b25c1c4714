#pragma once

#include "platform/Device.h"
#include "platform/desktop/DataFolder.h"

namespace platform::desktop {

/// This computer, presented as an Android device. Its unique id is made once per data folder, so that nothing which
/// identifies the machine is ever sent.
class DesktopDevice final : public Device {
public:
    DesktopDevice(const DataFolder& folder, GpuInfo gpu, float dpi);

    const DeviceInfo& Info() const override { return _info; }
    NetworkReachability Reachability() const override;

private:
    DeviceInfo _info;
};

/// The id kept in the folder, made at the first call.
std::string InstallId(const DataFolder& folder);

}  // namespace platform::desktop
