/*
 * Turns a key press into a render pass that runs once, reads the frame back and writes it as a
 * PNG. CaptureScreenshot only registers the pass, tied to _pendingCapture; the saving happens
 * later, while the frame is being drawn.
 */
#include "tools/debug/ScreenshotCapture.h"

#include "engine/core/Log.h"
#include "engine/devui/Panel.h"
#include "engine/image/ImageFiles.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "platform/UserFolder.h"

namespace Corvane::Quarrow::Scripts {
namespace {

// The highest possible order puts the capture behind the other overlay passes, so their output is
// in the picture.
constexpr int kAfterEveryOtherPass = std::numeric_limits<int>::max();

}  // namespace

void ScreenshotCapture::Update() {
    // Without the typing test, a capital S entered in a developer panel would take a picture.
    if (Input::IsKeyHeld("Left Shift") && Input::WasKeyPressed("S") && !devui::Panel::IsTyping()) CaptureScreenshot();
}

void ScreenshotCapture::CaptureScreenshot() {
    const auto saveOnce = [this](const render::View& /*view*/) {
        // Ends the pass's own registration; otherwise every following frame would be saved too.
        _pendingCapture.Renew();
        SaveFrame();
    };
    // Drops a capture that is still waiting, so two calls before the next frame save one picture.
    _pendingCapture.Renew();
    render::Renderer::AddPass(_pendingCapture, render::PassEvent::Overlay, saveOnce, kAfterEveryOtherPass);
}

void ScreenshotCapture::SaveFrame() const {
    // Filesystem errors derive from std::runtime_error, so a folder that cannot be created is
    // logged here and does not stop the frame.
    try {
        const std::filesystem::path folder = platform::UserFolder() / "Downloads" / customFolderName;
        create_directories(folder);
        const std::filesystem::path file = GetUniqueFilePath(folder, screenshotFileName);
        SavePng(render::Renderer::ReadFrame(), file);
        Log::Info("Screenshot saved to: {}", file.string());
    } catch (const std::runtime_error& error) {
        Log::Error("The screenshot could not be saved: {}", error.what());
    }
}

std::filesystem::path ScreenshotCapture::GetUniqueFilePath(const std::filesystem::path& folderPath,
                                                           const std::filesystem::path& fileName) {
    std::filesystem::path file = folderPath / fileName;
    for (int counter = 1; exists(file); ++counter) {
        // Built from the requested name and not from the last attempt, so counters do not pile up:
        // when shot.png and shot(1).png exist, the result is shot(2).png.
        file.replace_filename(
            fmt::format("{}({}){}", fileName.stem().string(), counter, fileName.extension().string()));
    }
    return file;
}

}  // namespace Corvane::Quarrow::Scripts
