/*
 * Sets up and tears down a test's platform: the settings text is written before Install runs, and
 * Install hooks the frame runner so that frames also move the clock and the services.
 */
#include "tests/support/TestPlatform.h"

#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/Services.h"

namespace testing {

TestPlatform::TestPlatform(std::string_view services) {
    _files.Write("services.json", services);
    Install();
}

TestPlatform::~TestPlatform() {
    engine::FrameLoop::Shutdown();
}

void TestPlatform::Restart() {
    const platform::DateTime now = Clock().now;
    engine::FrameLoop::Shutdown();
    Install();
    Clock().now = now;
}

void TestPlatform::Restart(std::string_view services) {
    _files.Write("services.json", services);
    Restart();
}

void TestPlatform::Install() {
    InstallFakeDevice(platform::desktop::InstallId(_dataFolder));
    platform::desktop::InstallServices(_dataFolder, true);
    *frameRunner = [](float realSeconds) {
        // The clock moves first, so the services run at the frame's new time.
        FakeClock::Installed().Advance(realSeconds);
        platform::desktop::RunFrameWithServices(realSeconds);
    };
}

}  // namespace testing
