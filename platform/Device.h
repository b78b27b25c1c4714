#pragma once

#include <string>
#include <string_view>

#include "platform/Service.h"

namespace platform {

enum class DeviceKind { Android, Ios, Other };

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

/// Texts are empty and numbers 0 where the driver does not say.
struct GpuInfo {
    std::string name;
    std::string vendor;
    std::string version;
    int memoryMb = 0;
    int shaderLevel = 0;
    bool isMultiThreaded = false;
    bool supportsInstancing = false;
    bool supportsComputeShaders = false;
};

/// Texts are empty and numbers 0 where the device does not say.
struct DeviceInfo {
    DeviceKind kind = DeviceKind::Android;
    std::string uniqueId;
    std::string model;
    std::string name;
    std::string operatingSystem;
    std::string processorType;
    int processorCount = 0;
    int processorFrequencyMhz = 0;
    int memoryMb = 0;
    float dpi = 0;
    GpuInfo gpu;
};

/// What the game runs on.
class Device : public Service<Device> {
public:
    virtual const DeviceInfo& Info() const = 0;
    virtual NetworkReachability Reachability() const = 0;
};

constexpr std::string_view ToString(NetworkReachability reachability) {
    switch (reachability) {
        case NetworkReachability::ReachableViaCarrierDataNetwork: return "ReachableViaCarrierDataNetwork";
        case NetworkReachability::ReachableViaLocalAreaNetwork: return "ReachableViaLocalAreaNetwork";
        case NetworkReachability::NotReachable: break;
    }
    return "NotReachable";
}

}  // namespace platform
