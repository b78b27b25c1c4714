/*
 * Runs the game for a host: the constructor prepares the process, Start composes the game, and the
 * host's frames, draws, pauses and quit are passed on to the engine and the services.
 */
#include "app/Application.h"

#include "app/Composition.h"
#include "app/host/BuiltInResources.h"
#include "engine/FrameLoop.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "platform/AppInfo.h"
#include "platform/Prefs.h"
#include "platform/Web.h"
#include "platform/desktop/Services.h"

namespace app {
namespace {

constexpr std::chrono::seconds kGraceForRequestsAtQuit{2};

}  // namespace

Application::Run::Run(const Options& options, const platform::desktop::DataFolder& folder)
    : _earlierResourceFolders(Resources::Folders()) {
    Log::OpenFile(folder.LogFile());
    std::vector folders{BuiltInResources()};
    if (!options.resources.empty()) folders.insert(folders.begin(), options.resources);
    Resources::SetFolders(std::move(folders));
}

Application::Run::~Run() {
    // Comes first, while this run's resource folders and log file are still in place for the
    // shutdown to use.
    FrameLoop::Shutdown();
    Resources::SetFolders(std::move(_earlierResourceFolders));
    Log::CloseFile();
}

// Run is given the member _options, since the parameter has been moved from by then. This relies
// on _options being declared ahead of _run.
Application::Application(Options options, const platform::desktop::DataFolder& folder)
    : _options(std::move(options)), _run(_options, folder) {
    platform::desktop::InstallServices(folder, !_options.server.empty());
    Input::SetKeyboardAttached(_options.dev);
    Log::Info("{} {} starts", platform::AppInfo::Get().productName, platform::AppInfo::Get().version);
    folder.LogNarrowing();
}

void Application::Start() {
    ComposeGame(_options);
}

void Application::RunFrame(float realSeconds) {
    platform::desktop::RunFrameWithServices(realSeconds);
}

void Application::Draw() {
    Guarded("drawing", [] { render::Renderer::DrawFrame(Screen::Size()); });
}

void Application::SetInBackground(bool isInBackground) {
    FrameLoop::RaisePause(isInBackground);
    platform::Prefs::Get().Save();
}

void Application::Quit() {
    FrameLoop::RaiseQuit();
    // Saved after the quit steps, so that what they write to the store is included, and before the
    // wait for requests.
    platform::Prefs::Get().Save();
    platform::Web::Get().WaitForRequests(kGraceForRequestsAtQuit);
}

}  // namespace app
