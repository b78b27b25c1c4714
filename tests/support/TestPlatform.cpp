#include "tests/support/TestPlatform.h"

#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/Services.h"

namespace testing {

TestPlatform::TestPlatform(std::string_view services) {
    _files.Write("services.json", services);
    Install();
}

TestPlatform::~TestPlatform() {
    engine::ResetPerRunState();
}

void TestPlatform::Restart() {
    const platform::DateTime now = Clock().now;
    engine::ResetPerRunState();
    Install();
    Clock().now = now;
}

void TestPlatform::Restart(std::string_view services) {
    _files.Write("services.json", services);
    Restart();
}

void TestPlatform::Install() {
    platform::Clock::Install<FakeClock>();
    platform::Device::Install<FakeDevice>().info.uniqueId = platform::desktop::InstallId(_dataFolder);
    platform::Shell::Install<FakeShell>();
    platform::desktop::InstallServices(_dataFolder, true);
}

}  // namespace testing
