/*
 * Queues lists of rewards and reveals them one after another. ShowPanel opens the chests,
 * registers a pending grant for each reward and starts PlayReveals if nothing else is running. For
 * each entry that coroutine shows the cells, waits for Continue, completes the grants, closes the
 * panel and runs the callback. An entry leaves the queue only at the very end, because the
 * coroutines hold references to it and because its presence tells ShowPanel that the loop is
 * alive.
 */
#include "game/ui/shop/IAPSuccessPanel.h"

#include "engine/tasks/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Tweens.h"
#include "game/data/Saturating.h"
#include "game/data/player/PlayerData.h"
#include "game/flow/Global.h"
#include "game/ui/common/Panels.h"
#include "game/ui/shop/ShopNames.h"

namespace Corvane::Quarrow::Scripts::UI {
namespace {

constexpr auto kBetweenCells = 130ms;
// Used instead of the short closing pause when a reveal contains coins.
constexpr auto kCoinFlightTime = 1700ms;
constexpr auto kClosingPause = 300ms;
constexpr float kCellScale = 1.7f;
constexpr Vec2 kSlotSize{180, 180};
constexpr float kSlotGrowSeconds = 0.3f;
constexpr float kAppearEffectScale = 0.5f;
constexpr float kCellShrinkSeconds = 0.2f;

/// The rewards without the empty ones, and with what their chests hold at the end.
std::vector<ShopItemData> OpenChests(const std::vector<ShopItemData>& rewards) {
    std::vector<ShopItemData> opened = rewards;
    // Chests go first and their contents are appended: a coin, a chest of two boosters and a life
    // become coin, life, booster, booster. A chest inside a chest stays as it is.
    std::erase_if(opened, [](const ShopItemData& reward) { return reward.item.AsChest(); });
    for (const ShopItemData& reward : rewards) {
        if (const ChestItem* chest = reward.item.AsChest())
            opened.insert(opened.end(), chest->items.begin(), chest->items.end());
    }
    // Comes last so that empty entries out of a chest are dropped too.
    std::erase_if(opened, [](const ShopItemData& reward) { return !reward.item; });
    return opened;
}

}  // namespace

void IAPSuccessPanel::Awake() {
    Global::Instance()->OnPurchaseSuccess.Add(this, &IAPSuccessPanel::ShowPanel);
}

void IAPSuccessPanel::Start() {
    // A reveal requested between Awake and Start must not be hidden again.
    if (_reveals.empty()) Object().SetActive(false);
}

void IAPSuccessPanel::ShowPanel(const std::vector<ShopItemData>& shopItemDatas, const std::function<void()>& onComplete,
                                bool showThanks) {
    Reveal reveal{.rewards = OpenChests(shopItemDatas), .onComplete = onComplete, .showThanks = showThanks};
    for (std::size_t i = 0; i < reveal.rewards.size(); ++i) {
        // Rewards without a slot start from the panel itself.
        const Ref<SceneObject> origin = i < slots.size() ? slots[i]->Object() : Object();
        // The grant holds its own copy of the reward, so it does not depend on the queue entry.
        const auto grant = [reward = reveal.rewards[i], origin] { UseItem(reward, origin); };
        // Registered on queuing rather than on showing, so a reveal still waiting its turn is
        // covered as well.
        reveal.grants.push_back(Global::Instance()->AddPendingStep(this, grant));
    }
    _reveals.push_back(std::move(reveal));
    // With more than one entry the loop is already running and will get to the new one.
    if (_reveals.size() == 1) PlayReveals();
}

void IAPSuccessPanel::OnContinue() {
    _isEnded = true;
}

Task IAPSuccessPanel::PlayReveals() {
    for (; !_reveals.empty(); _reveals.pop_front()) {
        // Stays valid while ShowPanel adds entries, since push_back on a deque does not move the
        // existing ones.
        const Reveal& reveal = _reveals.front();
        co_await ShowRewards(reveal);
        // Reset only now, so a call to OnContinue while the cells were still appearing has no
        // effect.
        _isEnded = false;
        continueButton->SetActive(true);
        co_await WaitUntil([this] { return _isEnded; });
        ClosePanel(*continueButton);
        co_await GrantRewards(reveal);

        ClosePanel(Object());
        // The rewards are granted by now, so the callback sees the player's new state. If it calls
        // ShowPanel, this entry is still queued and no second loop starts.
        if (reveal.onComplete) Guarded("the end of a reward reveal", reveal.onComplete);
        // The next reveal activates the same object, so the closing has to be finished first.
        co_await WaitUntil([this] { return !Object().IsActiveSelf(); });
    }
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): it stays queued until this has ended
Task IAPSuccessPanel::ShowRewards(const Reveal& reveal) {
    thanksText->SetActive(reveal.showThanks);
    continueButton->SetActive(false);
    // Effects of the previous reveal were left to play out and are cleared here.
    for (Ref<SceneObject> effect : std::exchange(_spawnedParticles, {})) DestroyImmediately(effect);
    Object().SetActive(true);
    // A shorter list would otherwise leave slots of the previous one visible.
    for (Ref<ui::Rect> slot : slots) slot->Object().SetActive(false);

    for (std::size_t i = 0; i < std::min(reveal.rewards.size(), slots.size()); ++i) {
        ShowCell(reveal.rewards[i], *slots[i]);
        co_await Delay(kBetweenCells);
    }
}

void IAPSuccessPanel::ShowCell(const ShopItemData& reward, ui::Rect& slot) {
    SceneObject& cell = Instantiate(shopItemUITemplate, slot.Object());
    cell.SetLocalScale(kCellScale);
    cell.GetComponent<ShopItemUI>()->Initialize(reward);
    // Added in slot order, so index i here belongs to reward i; GrantRewards relies on it.
    _shopItems.emplace_back(cell);

    slot.Object().SetActive(true);
    // Starts from nothing, so that the slot visibly grows to its full size.
    slot.SetSize({});
    tween::Resize(slot, kSlotSize, kSlotGrowSeconds);
    _spawnedParticles.emplace_back(Instantiate(shopItemAppearParticles, slot.Object()))
        ->SetLocalScale(kAppearEffectScale);
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): it stays queued until this has ended
Task IAPSuccessPanel::GrantRewards(const Reveal& reveal) {
    bool hasCoins = false;
    for (std::size_t i = 0; i < reveal.rewards.size(); ++i) {
        reveal.grants[i].Complete();
        hasCoins |= reveal.rewards[i].item.Name() == Items::kCoin;
        // With six cells and eight rewards, six are removed 130 ms apart and the last two are
        // granted without a further delay. Coins among those two still count for the pause below.
        if (i >= _shopItems.size()) continue;
        RemoveCell(_shopItems[i]);
        co_await Delay(kBetweenCells);
    }
    co_await Delay(hasCoins ? kCoinFlightTime : kClosingPause);
    // The next reveal has to start again at index 0.
    _shopItems.clear();
}

void IAPSuccessPanel::RemoveCell(Ref<SceneObject> cell) {
    tween::Scale(cell, 0, kCellShrinkSeconds).BindTo(this).OnComplete([this, cell] {
        // Attached to the slot, because the cell itself is destroyed right after.
        _spawnedParticles.emplace_back(Instantiate(shopItemDisappearParticles, cell->Parent()));
        Destroy(cell);
    });
}

// The item's name selects the effect, and an unknown name grants nothing. Where an event is
// raised, the data has been changed before it, so listeners read the new state.
void IAPSuccessPanel::UseItem(const ShopItemData& reward, Ref<SceneObject> origin) {
    PlayerData& player = PlayerData::Current();
    const std::string& name = reward.item.Name();
    if (name == Items::kCoin) {
        player.coinInfo.AddCoin({.value = reward.amount, .isEarned = false, .description = "IAP Purchase"}, origin);
    } else if (name == Items::kNoAds) {
        player.noAd = true;
        player.OnNoAdChanged.Raise();
        Global::Instance()->ShowBanner(false);
    } else if (name == Items::kInfiniteLife) {
        player.lifeInfo.SetInfiniteLife(reward.amount, true);
    } else if (name == Items::kPremiumPass) {
        player.lunetData.ActivatePremiumPass();
        player.OnLunetInfoChanged.Raise();
    } else if (const auto* booster = std::ranges::find(Items::kBoosters, name); booster != Items::kBoosters.end()) {
        // A booster's position in kBoosters is also its index in boosterOwned, so the two must
        // keep the same order.
        AddSaturating(player.boosterOwned.at(booster - Items::kBoosters.begin()), reward.amount);
        player.OnBoosterInfoChanged.Raise();
    }
}

}  // namespace Corvane::Quarrow::Scripts::UI
