/*
 * Draws one booster's state from the player's data and answers taps on it. Showing the button
 * refreshes it and subscribes UpdateVisual to stock changes, and hiding it unsubscribes. A tap
 * goes through ActivateBooster, which refuses, starts the booster through the gameplay screen, or
 * opens the purchase popup with the timer paused. UnlockAnimation puts up the free title, which
 * the next use takes down.
 */
#include "game/ui/hud/BoosterButton.h"

#include "framework/utils/Scheduler.h"
#include "game/data/Configurations.h"
#include "game/data/player/PlayerData.h"
#include "game/flow/GameManager.h"
#include "game/ui/common/ToastManager.h"
#include "game/ui/common/UniversalUI.h"
#include "game/ui/economy/AddMoreBoosterPopup.h"
#include "game/ui/hud/GameplayUI.h"

namespace Corvane::Quarrow::Scripts {
namespace {

namespace Scheduler = Norviks::Runtime::Utils::Scheduler;

constexpr float kUnlockEffectSeconds = 3;

}  // namespace

void BoosterButton::OnEnable() {
    // Stock may have changed while the button was hidden and unsubscribed, so it is redrawn before
    // it listens again.
    UpdateVisual();
    UpdateFill(0, 0);
    PlayerData::Current().OnBoosterInfoChanged.Add(this, &BoosterButton::UpdateVisual);
}

void BoosterButton::OnDisable() {
    PlayerData::Current().OnBoosterInfoChanged.Remove(this, &BoosterButton::UpdateVisual);
}

void BoosterButton::UpdateVisual() {
    const bool isUnlocked = PlayerData::Current().boosterUnlocked.at(boosterIndex);
    const int owned = PlayerData::Current().boosterOwned.at(boosterIndex);
    const bool showsCount = isUnlocked && owned > 0;

    icon->sprite = isUnlocked ? unlockedSprite : lockedSprite;
    locked->SetActive(!isUnlocked);
    // The unlock level is an index from 0, so a stored 4 reads as "Lv. 5".
    lockedLevel->SetText(fmt::format("Lv. {}", Configurations::BOOSTER_UNLOCK_LEVEL.at(boosterIndex) + 1));
    addIcon->SetActive(isUnlocked && !showsCount);
    count->SetText(showsCount ? std::to_string(owned) : "");
    count->Object().Parent()->SetActive(showsCount);
}

void BoosterButton::ActivateBooster() {
    if (!gameplayUI->IsLevelRunning()) return;
    const PlayerData& player = PlayerData::Current();
    if (!player.boosterUnlocked.at(boosterIndex)) return UI::ToastManager::Instance()->ShowToast("Booster is locked");
    player.boosterOwned.at(boosterIndex) > 0 ? Use() : OfferMore();
}

void BoosterButton::Use() {
    countBox->SetActive(true);
    freeTittle->SetActive(false);
    gameplayUI->ActivateBooster(boosterIndex);
    // UpdateFill hides this object at 0 and never shows it again, so each use has to.
    fillImage->Object().SetActive(true);
}

void BoosterButton::OfferMore() {
    const Ref<GameManager> game = gameplayUI->gameManager;
    // The timer stands still until the popup calls back. The callback holds the game manager
    // itself, not this button.
    game->PauseTimer(true);
    gameplayUI->universalUI->addMoreBoosterPopup->Init(boosterIndex, this, Configurations::BOOSTER_BUY_AMOUNT,
                                                       [game] { game->PauseTimer(false); });
}

void BoosterButton::UpdateFill(float fillAmount, int /*secondLeft*/) {
    fillImage->fillAmount = fillAmount;
    if (fillAmount == 0) fillImage->Object().SetActive(false);
}

void BoosterButton::UnlockAnimation() {
    // Switching it off first restarts the effect if it is still showing.
    vfxUnlocked->SetActive(false);
    vfxUnlocked->SetActive(true);
    countBox->SetActive(false);
    freeTittle->SetActive(true);
    Scheduler::SetTimeout(this, [this] { vfxUnlocked->SetActive(false); }, kUnlockEffectSeconds);
}

void BoosterButton::Fields(FieldTable& table) {
    ENGINE_FIELDS(table, boosterIndex, gameplayUI, icon, unlockedSprite, lockedSprite, locked, lockedLevel, addIcon,
                  count, vfxUnlocked, fillImage, arrow, countBox, freeTittle, boosterItem,
                  shouldBeLockedWhenUsingOtherBooster);
}

}  // namespace Corvane::Quarrow::Scripts
