/*
 * Renews the render target of the board's camera on waking and notes the screen size every frame.
 * ShowBoardScreen only writes a log line; it switches no camera, canvas group or input area.
 */
#include "game/gameplay/effects/CameraManager.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"

namespace Corvane::Quarrow::Scripts {

void CameraManager::ShowBoardScreen(bool show, bool instant) {
    const auto text = [](bool flag) { return flag ? "True" : "False"; };
    Log::Info("ShowBoardScreen: {}, Instant: {}", text(show), text(instant));
}

void CameraManager::Fields(FieldTable& table) {
    table.AddOptional("boardScreenCanvasGroup", boardScreenCanvasGroup);
    table.Add("boardScreenCamera", boardScreenCamera);
    table.AddOptional("puzzlePlayerInputArea", puzzlePlayerInputArea);
    ENGINE_FIELDS(table, tweenDuration, _lastScreenWidth, _lastScreenHeight);
}

void CameraManager::Awake() {
    // A camera without a target texture has nothing to renew, so both are checked before the
    // release and the new creation.
    if (!boardScreenCamera || !boardScreenCamera->targetTexture) return;
    boardScreenCamera->targetTexture->Release();
    boardScreenCamera->targetTexture->Create();
}

void CameraManager::Update() {
    _lastScreenWidth = Screen::Size().x;
    _lastScreenHeight = Screen::Size().y;
}

}  // namespace Corvane::Quarrow::Scripts
