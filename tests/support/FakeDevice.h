/*
 * Replaces the clock, the device and the shell with ones whose answers are plain public fields.
 * InstallFakeDevice puts all three in place and has to run before any Installed() call. Tests then
 * change a field through Installed() to set up a situation, or read what the shell has recorded
 * instead of doing it.
 */
#pragma once

#include <vector>

#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Shell.h"

/// What stands in for the machine under tests and the driver, so that a run is the same everywhere.
namespace testing {

struct FakeClock final : platform::Clock {
    // The cast to a reference throws std::bad_cast when another clock is installed, so a forgotten
    // setup shows at once.
    static FakeClock& Installed() { return dynamic_cast<FakeClock&>(Get()); }

    platform::DateTime Now() const override { return now; }
    // Rounds to the nearest tick of the platform's time span, since the seconds may be a fraction.
    // Time stands still between calls.
    void Advance(double seconds) { now = now + round<platform::TimeSpan>(std::chrono::duration<double>(seconds)); }

    platform::DateTime now = platform::DateTime::FromLocal(2027, 1, 15, 12);
};

struct FakeDevice final : platform::Device {
    static FakeDevice& Installed() { return dynamic_cast<FakeDevice&>(Get()); }

    const platform::DeviceInfo& Info() const override { return info; }
    platform::NetworkReachability Reachability() const override { return reachability; }

    platform::DeviceInfo info{
        .model = "Test Phone",
        .name = "test-phone",
        .operatingSystem = "Test OS",
        .processorType = "Test CPU",
        .processorCount = 8,
        .memoryMb = 8192,
        .dpi = 400,
        .gpu = {.name = "Test GPU", .shaderLevel = 30, .supportsInstancing = true},
    };
    platform::NetworkReachability reachability = platform::NetworkReachability::ReachableViaLocalAreaNetwork;
};

struct FakeShell final : platform::Shell {
    static FakeShell& Installed() { return dynamic_cast<FakeShell&>(Get()); }

    void OpenUrl(std::string_view url) override { openedUrls.emplace_back(url); }
    void Quit() override { isQuitRequested = true; }
    void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate = framesPerSecond; }

    std::vector<std::string> openedUrls;
    bool isQuitRequested = false;
    int targetFrameRate = 0;
};

inline void InstallFakeDevice(std::string uniqueId) {
    platform::Clock::Install<FakeClock>();
    platform::Device::Install<FakeDevice>().info.uniqueId = std::move(uniqueId);
    platform::Shell::Install<FakeShell>();
}

}  // namespace testing
