#include "app/host/DesktopGame.h"

#include <chrono>
#include <random>
#include <utility>

#include "app/Application.h"
#include "app/host/BuiltInResources.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/image/ImageFiles.h"
#include "platform/AppInfo.h"
#include "platform/Web.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopShell.h"
#include "platform/desktop/FramePacer.h"
#include "platform/desktop/HeapTrimmer.h"
#include "platform/desktop/QuietTerminal.h"
#include "platform/desktop/SystemClock.h"
#include "platform/desktop/Window.h"

namespace app {
namespace {

using namespace platform::desktop;

constexpr Vec2i kIconSize{128, 128};
/// How long a minimised game may take to notice a quit signal.
constexpr std::chrono::milliseconds kBackgroundNap{250};
/// No frame takes this long unless the computer has slept.
constexpr std::chrono::seconds kShortestSleep{30};

void OpenAudioDevice() {
    const QuietTerminal quiet;
    audio::Mixer::Open();
}

class DesktopGame {
public:
    explicit DesktopGame(const Options& options)
        : _folder(options.dataDir),
          _window(platform::AppInfo().productName, options.size),
          _application(options, _folder),
          _shell(platform::Shell::Install<DesktopShell>()) {
        platform::Clock::Install<SystemClock>();
        platform::Device::Install<DesktopDevice>(_folder, _window.Surface().Gpu(), _window.Dpi());
        OpenAudioDevice();
        Random::Seed(std::random_device()());
        Screen::SetSize(_window.Surface().SizeInPixels());
        _window.SetIcon(RasterizeSvg(Resources::Require("Art/AppIcon.svg"), kIconSize));
    }

    void Play() {
        _application.Start();
        _pacer.Restart();
        while (!ShouldQuit()) _window.IsMinimised() ? WaitInBackground() : PlayFrame();
        _application.Quit();
    }

private:
    bool ShouldQuit() const { return _window.WasClosed() || _shell.IsQuitRequested(); }

    void PlayFrame() {
        const double seconds = _pacer.WaitForNextFrame(_shell.TargetFrameRate());
        MakeUpForSleep();
        _window.PollEvents();
        Screen::SetSize(_window.Surface().SizeInPixels());
        _application.RunFrame(static_cast<float>(seconds));
        _application.Draw();
        _window.Surface().Present();
        _heap.Update();
    }

    /// A computer goes to sleep without a word to its windows. The game hears of it afterwards, as time in the
    /// background, so that lives come back meanwhile.
    void MakeUpForSleep() {
        const auto now = std::chrono::system_clock::now();
        if (now - std::exchange(_lastAwake, now) < kShortestSleep) return;
        _application.SetInBackground(true);
        _application.SetInBackground(false);
    }

    void WaitInBackground() {
        _application.SetInBackground(true);
        platform::Web& web = platform::Web::Get();
        while (_window.IsMinimised() && !ShouldQuit()) {
            // The save on the way out may have begun a push, which goes on without frames.
            web.HasRequestsInFlight() ? web.WaitForRequests(kBackgroundNap) : _window.WaitForEvent(kBackgroundNap);
            _window.PollEvents();
        }
        // Also before a quit, or its save would stamp a time whose lives were never counted.
        _application.SetInBackground(false);
        _pacer.Restart();
        _lastAwake = std::chrono::system_clock::now();
    }

    HeapTrimmer _heap;
    DataFolder _folder;
    Window _window;  // outlives the application, whose GPU objects need its context
    Application _application;
    DesktopShell& _shell;
    FramePacer _pacer;
    std::chrono::system_clock::time_point _lastAwake = std::chrono::system_clock::now();
};

}  // namespace

void PlayOnDesktop(const Options& options) {
    RequireEveryResource(options.resources);
    DesktopShell::CatchQuitSignals();
    DesktopGame(options).Play();
}

}  // namespace app
