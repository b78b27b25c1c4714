/*
 * Passes the player's choice to the quality manager and repaints the options when the renderer's
 * level differs from the one last shown.
 */
#include "game/ui/settings/GraphicQualityChoice.h"

#include "engine/render/Quality.h"
#include "framework/quality/QualityManager.h"

namespace Corvane::Quarrow::Scripts::UI {

void GraphicQualityChoice::SetQuality(int level) {
    (*Norviks::Runtime::Utils::QualityManager::instance)->SetUserQualityLevel(level);
}

/// The level also drops by itself on a slow device.
void GraphicQualityChoice::LateUpdate() {
    if (_shownLevel == render::Quality::Level()) return;
    // Starts at -1, so the first pass normally paints every button.
    _shownLevel = render::Quality::Level();
    for (int level = 0; level < std::ssize(options); ++level) {
        level == _shownLevel ? options[level]->OnSelect() : options[level]->OnDeselect();
    }
}

}  // namespace Corvane::Quarrow::Scripts::UI
