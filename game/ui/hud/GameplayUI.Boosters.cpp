/*
 * Runs the boosters' side of the gameplay screen: starting one, asking for its target, and dimming
 * the scene around the possible targets. ActivateBooster hides the buttons that must not be used
 * meanwhile and hands over to the puzzle player, whose mode event brings them back. The target
 * panel pauses the level timer when it opens. Highlighting blends shader globals and the camera's
 * background from their present values, so it can be reversed halfway without a jump.
 */
#include "game/ui/hud/GameplayUI.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/tween/Tween.h"
#include "game/flow/GameManager.h"
#include "game/gameplay/board/PuzzleBoardProcessor.h"
#include "game/gameplay/input/PuzzlePlayer.h"
#include "game/gameplay/seats/Seat.h"
#include "game/gameplay/settlers/Elevator.h"
#include "game/gameplay/settlers/Settler.h"
#include "game/ui/common/Panels.h"
#include "game/ui/hud/BoosterButton.h"
#include "game/ui/hud/BoosterSelectNotiBox.h"

namespace Corvane::Quarrow::Scripts::UI {
namespace {

constexpr int kHammerIndex = 1;
constexpr float kDarkenedBackground = 0.58f;

}  // namespace

void GameplayUI::EnableBoosterArrows(bool enable) {
    for (const Ref<BoosterButton>& button : boosterButtons) button->EnableArrow(enable);
}

void GameplayUI::ActivateBooster(int index) {
    gameManager->StartLevelTimer();
    for (const Ref<BoosterButton>& button : boosterButtons) {
        // Hiding a button also stops its stock updates. It catches up in OnEnable when it is shown
        // again.
        if (button->shouldBeLockedWhenUsingOtherBooster) button->Object().SetActive(false);
    }
    // A freeze can start while another booster runs, and their shared end is announced once.
    puzzlePlayer->OnBoosterModeChanged.Remove(this, &GameplayUI::OnBoosterModeChanged);
    puzzlePlayer->OnBoosterModeChanged.Add(this, &GameplayUI::OnBoosterModeChanged);
    // This comes last, so that a mode change raised during the call already finds the handler in
    // place and the buttons hidden.
    puzzlePlayer->ActivateBooster(index, boosterButtons.at(index));
}

void GameplayUI::OnBoosterModeChanged(bool isBoosterMode) {
    // Just the end of booster mode matters here. The handler then removes itself until the next
    // activation.
    if (isBoosterMode) return;
    for (const Ref<BoosterButton>& button : boosterButtons) button->Object().SetActive(true);
    puzzlePlayer->OnBoosterModeChanged.Remove(this, &GameplayUI::OnBoosterModeChanged);
}

void GameplayUI::OpenTargetSelectPanel(int index) {
    gameManager->PauseTimer(true);
    boosterSelectNotiBox->Open(boosterButtons.at(index)->boosterItem->icon,
                               index == kHammerIndex ? "Pick a Dude" : "Pick a Hole");
    settingButton->SetActive(false);
    replayButton->SetActive(false);
}

void GameplayUI::CloseTargetSelectPanel(bool unPause) {
    // With unPause false the panel goes away but the timer stays paused.
    gameManager->PauseTimer(!unPause);
    ClosePanel(boosterSelectNotiBox->Object());
    settingButton->SetActive(true);
    replayButton->SetActive(true);
}

void GameplayUI::CancelBoosterSelect() {
    puzzlePlayer->CancelBooster();
    CloseTargetSelectPanel(true);
}

void GameplayUI::HighlightSeats() {
    // The zero keeps the holes lit while the map and the characters darken. HighlightSetters
    // lights the characters instead.
    Darken(1, 0, 1);
    SetSeatOutlines(true);
}

void GameplayUI::HighlightSetters() {
    Darken(1, 1, 0);
    SetSettlerHighlights(true);
}

void GameplayUI::StopHighlight() {
    Darken(0, 0, 0);
    SetSeatOutlines(false);
    SetSettlerHighlights(false);
}

void GameplayUI::Darken(float map, float holes, float characters) {
    TweenShaderFloat(ShaderPropMapDark, map);
    TweenShaderFloat(ShaderPropHolesDark, holes);
    TweenShaderFloat(ShaderPropCharacterDark, characters);

    const Ref<render::Camera> camera = puzzleBoardProcessor->mainCamera;
    // A channel of 0.5 darkens to 0.29, and the alpha is set to 1 after the scaling.
    const Color background = map > 0 ? (normalBgColor * kDarkenedBackground).WithAlpha(1) : normalBgColor;
    tween::Kill(camera);
    tween::Value(camera, camera->backgroundColor, background, highlightTweenDuration, [camera](Color color) {
        camera->backgroundColor = color;
    }).Ease(highlightEase);
}

void GameplayUI::TweenShaderFloat(const std::string& propertyName, float endValue) {
    const render::PropertyId property(propertyName);
    const auto set = [property](float value) { render::Material::Globals().SetFloat(property, value); };
    // The property's name is the tween's id, so a new blend replaces the running one of that
    // property and leaves the other two alone.
    tween::KillById(propertyName);
    tween::Value(this, render::Material::Globals().GetFloat(property), endValue, highlightTweenDuration, set)
        .Ease(highlightEase)
        .Id(propertyName);
}

void GameplayUI::SetSeatOutlines(bool isActive) {
    for (const Ref<Seat>& seat : puzzleBoardProcessor->Seats()) {
        if (seat) seat->SetOutlineActive(isActive);
    }
}

void GameplayUI::SetSettlerHighlights(bool isActive) {
    for (const Ref<Settler>& settler : puzzleBoardProcessor->Settlers()) {
        if (settler) settler->SetHighlight(isActive);
    }
    for (const Ref<Elevator>& elevator : puzzleBoardProcessor->GetElevators()) {
        // An elevator lights just its current settler. A null elevator or one without a current
        // settler is skipped.
        if (const Ref<Settler> front = elevator ? elevator->GetCurrentSettler() : nullptr)
            front->SetHighlight(isActive);
    }
}

}  // namespace Corvane::Quarrow::Scripts::UI
