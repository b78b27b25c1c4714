#pragma once

#include <optional>
#include <vector>

#include "app/Application.h"
#include "engine/image/Bitmap.h"
#include "platform/desktop/GlSurface.h"
#include "tests/support/FakeDevice.h"

namespace testing {

struct DriverOptions {
    app::Options game;
    /// The local time at the start.
    platform::DateTime clock = FakeClock().now;
    std::uint32_t seed = 0;
    /// Draws every frame, and not only for a picture.
    bool render = false;
};

/// What the frames since the last look have cost. The CPU times leave drawing out; the counts are the highest drawn.
struct DriverStats {
    int frames = 0;
    double cpuMsP50 = 0;
    double cpuMsP99 = 0;
    int drawCalls = 0;
    int triangles = 0;
    int objects = 0;
};

/// Runs the real application on a virtual clock, with no window or sound, and acts on it as a finger and a keyboard do.
/// Input takes effect in the next frame. There is one driver at a time.
class Driver {
public:
    static constexpr float kFrameSeconds = 1.0f / 60;
    static constexpr engine::Vec2i kDefaultSize{540, 960};

    /// Starts the game at its loading scene. Destroying the driver without `Quit` is like killing the process.
    explicit Driver(const DriverOptions& options);

    /// Runs frames as fast as possible, but at real speed while a web request is in flight.
    void Step(double seconds);

    void Press(engine::Vec2 pixel);
    void Move(engine::Vec2 pixel);
    void Release();
    void Key(std::string name, bool isDown);
    void Type(std::string_view text);
    void Wheel(float notches);

    /// Goes to the background, moves the wall clock on, and comes back.
    void Background(double seconds);

    engine::Bitmap Picture();
    void Shot(const std::filesystem::path& file);
    DriverStats TakeStats();

    /// Quits as closing the window does. The game may also do so by itself; after that nothing has any effect.
    void Quit();
    bool IsRunning() const { return _application.has_value(); }

    platform::DateTime Now() const { return IsRunning() ? platform::DateTime::Now() : _timeOfQuit; }

private:
    void RunFrame();
    void Draw();

    bool _drawsEveryFrame;
    platform::desktop::DataFolder _folder;
    std::optional<platform::desktop::GlSurface> _surface;  // made for the first drawing; outlives the application
    std::optional<app::Application> _application;
    engine::Vec2 _pointer;
    bool _isPointerDown = false;
    platform::DateTime _timeOfQuit;
    std::vector<float> _frameMilliseconds;
    DriverStats _stats;
};

}  // namespace testing
