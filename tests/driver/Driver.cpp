/*
 * Runs the game without a window, frame by frame and on a clock that moves just as far as it is
 * told. Input calls put events into a queue, which the game gets to see when Step runs frames.
 * RunFrame measures the game's CPU time, and Draw keeps the drawing figures, until TakeStats hands
 * them out and starts anew. Quit destroys the application, so the methods that need it ask
 * IsRunning first.
 */
#include "tests/driver/Driver.h"

#include <algorithm>
#include <ctime>
#include <utility>

#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/image/ImageFiles.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "platform/Web.h"
#include "platform/desktop/DesktopDevice.h"

namespace testing {
namespace {

using namespace engine;
using Kind = Input::PointerEvent::Kind;

constexpr int kFramesPerSecond = 60;
// A sixtieth of a second is 16.7 milliseconds, rounded up here to whole ones.
constexpr std::chrono::milliseconds kRealFrame{17};
/// So that the driver's own notes do not show among a frame's allocations.
constexpr std::size_t kFramesNotedWithoutGrowing = 1 << 16;

double ThreadMilliseconds() {
    // CPU time of the calling thread, so waiting and the work of other threads do not count. Two
    // seconds and 500,000 nanoseconds give 2000.5.
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double Percentile(std::vector<float>& values, std::size_t percent) {
    if (values.empty()) return 0;
    // The place is rounded down: of 60 values, the 99th percentile is at 59 * 99 / 100 = 58, the
    // second largest. Finding it reorders the caller's values.
    const auto place = values.begin() + static_cast<std::ptrdiff_t>((values.size() - 1) * percent / 100);
    std::ranges::nth_element(values, place);
    return *place;
}

}  // namespace

Driver::Driver(const DriverOptions& options) : _drawsEveryFrame(options.render), _folder(options.game.dataDir) {
    // Room for 65,536 frames, about 18 minutes of game time between two calls of TakeStats.
    _frameMilliseconds.reserve(kFramesNotedWithoutGrowing);
    _application.emplace(options.game, _folder);
    InstallFakeDevice(platform::desktop::InstallId(_folder));
    // Clock, seed and screen size are set before Start, so the game's first steps already run with
    // them and a run can be repeated.
    FakeClock::Installed().now = options.clock;
    Random::Seed(options.seed);
    Screen::SetSize(options.game.size.value_or(kDefaultSize));
    _application->Start();
}

void Driver::Step(double seconds) {
    // However short a step is, it delivers the input.
    const int frames = std::max(RoundToInt(seconds * kFramesPerSecond), seconds > 0 ? 1 : 0);
    // 2.5 seconds make 150 frames, 0.001 makes one and 0 makes none. The game may quit in any
    // frame, so the loop asks before the next.
    for (int frame = 0; frame < frames && IsRunning(); ++frame) RunFrame();
}

void Driver::RunFrame() {
    platform::Web::Get().WaitForRequests(kRealFrame);
    FakeClock::Installed().Advance(1.0 / kFramesPerSecond);

    const double start = ThreadMilliseconds();
    _application->RunFrame(kFrameSeconds);
    _frameMilliseconds.push_back(static_cast<float>(ThreadMilliseconds() - start));

    // Drawing stays outside the measured time. Quitting comes last, because it destroys the
    // application that Draw uses.
    if (_drawsEveryFrame) Draw();
    if (FakeShell::Installed().isQuitRequested) Quit();
}

void Driver::Press(Vec2 pixel) {
    // Must come before the new position is stored, so that a pointer still held is released where
    // it was.
    Release();
    _pointer = pixel;
    _isPointerDown = true;
    Input::Queue(Input::PointerEvent{Kind::Press, pixel});
}

void Driver::Move(Vec2 pixel) {
    _pointer = pixel;
    Input::Queue(Input::PointerEvent{Kind::Move, pixel});
}

void Driver::Release() {
    // The exchange clears the flag, so a second release queues nothing.
    if (std::exchange(_isPointerDown, false)) Input::Queue(Input::PointerEvent{Kind::Release, _pointer});
}

void Driver::Key(std::string name, bool isDown) {
    Input::Queue(Input::KeyEvent{std::move(name), isDown});
}

void Driver::Type(std::string_view text) {
    Input::QueueText(text);
}

void Driver::Wheel(float notches) {
    Input::QueueWheel(notches);
}

void Driver::Background(double seconds) {
    if (!IsRunning()) return;
    _application->SetInBackground(true);
    // Time passes without a frame being run, so the game learns of it on its return.
    FakeClock::Installed().Advance(seconds);
    _application->SetInBackground(false);
}

void Driver::Draw() {
    if (!_surface) _surface.emplace(platform::desktop::GlSurface::Offscreen(Screen::Size()));
    _application->Draw();
    const render::FrameStats drawn = render::Renderer::Stats();
    // Keeps the highest figure of a single frame, not a sum over frames.
    _stats.drawCalls = std::max(_stats.drawCalls, drawn.drawCalls);
    _stats.triangles = std::max(_stats.triangles, drawn.triangles);
}

Bitmap Driver::Picture() {
    if (!IsRunning()) throw std::runtime_error("The game has quit.");
    // Draws again, because the latest frame may not have been drawn when drawing every frame is
    // off.
    Draw();
    return render::Renderer::ReadFrame();
}

void Driver::Shot(const std::filesystem::path& file) {
    SavePng(Picture(), file);
}

DriverStats Driver::TakeStats() {
    DriverStats stats = std::exchange(_stats, {});
    // The count and percentiles are read before the list is cleared. Clearing keeps the reserved
    // memory.
    stats.frames = static_cast<int>(_frameMilliseconds.size());
    stats.cpuMsP50 = Percentile(_frameMilliseconds, 50);
    stats.cpuMsP99 = Percentile(_frameMilliseconds, 99);
    stats.objects = Scenes::ObjectCount();
    _frameMilliseconds.clear();
    return stats;
}

void Driver::Quit() {
    // The game may have quit by itself during a frame, and RunCommands still calls this at its
    // end.
    if (!IsRunning()) return;
    _application->Quit();
    _timeOfQuit = Now();
    _application.reset();
}

}  // namespace testing
