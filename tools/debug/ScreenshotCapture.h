#pragma once

#include <filesystem>
#include <string>

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Corvane::Quarrow::Scripts {

/// Saves a picture of the screen under the user's Downloads folder when S is pressed with Left Shift held.
class ScreenshotCapture final : public Component {
public:
    std::string screenshotFileName = "gameplay_screenshot.png";
    std::string customFolderName = "Quarrow";

    /// Saves the next frame that is drawn.
    void CaptureScreenshot();

    /// `fileName`, or else its stem with the first counter that is free: "shot(1).png".
    static std::filesystem::path GetUniqueFilePath(const std::filesystem::path& folderPath,
                                                   const std::filesystem::path& fileName);

    void Fields(FieldTable& table) override { ENGINE_FIELDS(table, screenshotFileName, customFolderName); }

private:
    void Update() override;
    void SaveFrame() const;

    Lifetime _pendingCapture;
};

}  // namespace Corvane::Quarrow::Scripts
