#pragma once

#include "platform/desktop/DataFolder.h"
#include "tests/support/FakeDevice.h"
#include "tests/support/Frames.h"
#include "tests/support/JournalReader.h"
#include "tests/support/TempFolder.h"

namespace testing {

/// Installs the whole platform on a temporary data folder, for tests that need less than the running game: the real
/// store, web requests and stand-ins, with a fake clock, device and shell. `RunFrames` then also runs the
/// services and the clock. The run ends when this goes.
class TestPlatform {
public:
    /// `services` is the text of `services.json`.
    explicit TestPlatform(std::string_view services = "{}");
    ~TestPlatform();

    /// Ends the run and begins another on the same folder, with the clock where it stood.
    void Restart();
    void Restart(std::string_view services);

    FakeClock& Clock() const { return FakeClock::Installed(); }
    FakeDevice& Device() const { return FakeDevice::Installed(); }
    FakeShell& Shell() const { return FakeShell::Installed(); }
    const TempFolder& Folder() const { return _files; }

    std::vector<nlohmann::ordered_json> Journal(std::string_view service = {}, std::string_view call = {}) const {
        return ReadJournal(_files.Path(), service, call);
    }

private:
    void Install();

    TempFolder _files;
    platform::desktop::DataFolder _dataFolder{_files.Path()};
};

}  // namespace testing
