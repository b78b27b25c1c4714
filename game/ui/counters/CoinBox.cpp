/*
 * Keeps the shown total in step with the wallet. An update with a trigger object, while the box is
 * active, starts a shower: `SpawnEffect` launches the coins, `FlyCoin` scatters each one and sends
 * it to the icon, and `Land` adds its worth to the number. Without a trigger, or while the box is
 * inactive, the total is written directly. `currentCoin` is shared by all coins in the air, and
 * the last one sets it to the wallet's own total.
 */
#include "game/ui/counters/CoinBox.h"

#include <numbers>

#include "engine/core/Random.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/controls/Button.h"
#include "game/data/player/PlayerData.h"
#include "game/gameplay/session/ISoundPlayer.h"

namespace Corvane::Quarrow::Scripts::UI {
namespace {

// Larger earnings fly no more coins than this; each coin is worth more instead.
constexpr int kMostCoinsInFlight = 20;
constexpr int kCoinsPerFlash = 4;
// Twenty coins set off over 19 × 38 = 722 ms, so the first are still flying when the last one
// starts.
constexpr auto kCoinInterval = 38ms;
constexpr float kBurstLifeSeconds = 2;

constexpr float kSpawnScale = 0.65f;
constexpr float kRestScale = 1.5f;
constexpr float kAppearSeconds = 0.35f;
/// As a share of the screen's width.
constexpr float kScatterRadius = 0.24f;
constexpr float kScatterSeconds = 0.18f;

constexpr float kSetOffPitch = 0.67f;
constexpr float kFlightSeconds = 1;
constexpr float kFlightScale = 1.8f;
constexpr float kFlightGrowSeconds = 0.75f;
constexpr float kLandSeconds = 0.1f;
constexpr float kLingerSeconds = 0.2f;

// Searches from the back of the history and passes over entries that are not earnings. With none
// found, 0 makes `SpawnEffect` launch no coins.
int LatestEarning(const CoinInfo& coinInfo) {
    for (const Transaction& transaction : coinInfo.transactionHistory | std::views::reverse) {
        if (transaction.value > 0) return transaction.value;
    }
    return 0;
}

Vec3 RandomScatter() {
    const float angle = Random::Value() * 2 * std::numbers::pi_v<float>;
    // The square root spreads the points evenly over the disc; without it they would crowd round
    // the centre. On a canvas 1000 wide the farthest is 240 away.
    const float distance = std::sqrt(Random::Value()) * ui::CanvasSpace::Size().x * kScatterRadius;
    return Vec3(std::cos(angle), std::sin(angle), 0) * distance;
}

/// Negative: a coin swoops down before it climbs to the counter.
float RandomJumpHeight() {
    const int height = TruncateToInt(ui::CanvasSpace::Size().y);
    // A canvas 1920 high gives heights between -960 and -480.
    return static_cast<float>(Random::Range(-height / 2, -height / 4));
}

}  // namespace

/// The bar is first shown in the very frame of the first reward, which must already fly.
void CoinBox::Awake() {
    CoinInfo& coinInfo = PlayerData::Current().coinInfo;
    coinInfo.OnCoinUpdated.Add(this, &CoinBox::SetCoin);
    // The event tells only of later changes, so the present total is written here; the null
    // trigger keeps it from flying.
    SetCoin(coinInfo, nullptr);
}

void CoinBox::SetCoin(const CoinInfo& coinInfo, Ref<SceneObject> triggerTransform) {
    // A shower needs a place to start from and a box in view; lacking either, the number must
    // still become right at once.
    if (Object().IsActiveInHierarchy() && triggerTransform) {
        SpawnEffect(triggerTransform, LatestEarning(coinInfo));
    } else {
        ShowCoin(coinInfo.TotalCoin());
    }
}

void CoinBox::SetCanDirectToShop(bool canDirectToShop) {
    Object().GetComponent<ui::Button>()->interactable = canDirectToShop;
    shopSign->SetActive(canDirectToShop);
}

Task CoinBox::SpawnEffect(Ref<SceneObject> triggerTransform, int addValue) {
    // Read once before the first wait, so that all coins start from one place and the trigger is
    // not needed afterwards.
    const Vec3 origin = triggerTransform->Position();
    const Ref<SceneObject> burst = Instantiate(spawnCoinEffect, origin, kNoRotation, iconTransform);
    After(burst, kBurstLifeSeconds, [burst] { Destroy(burst); });

    // An earning of 7 flies 7 coins worth 1; one of 50 flies 20 coins worth 50 / 20 = 2. When
    // `count` is 0 the loop does not run, so the division never meets a zero.
    const int count = std::min(addValue, kMostCoinsInFlight);
    for (int i = 0; i < count; ++i) {
        // Not awaited, so the next coin follows after the interval and not after this one has
        // landed.
        FlyCoin({.origin = origin,
                 .worth = addValue / count,
                 .flashesIcon = i % kCoinsPerFlash == 0,
                 .isLast = i == count - 1});
        co_await Delay(kCoinInterval);
    }
}

Task CoinBox::FlyCoin(Flight flight) {
    const Ref<SceneObject> coin = Instantiate(coinEffectTemplate, flight.origin, kNoRotation, iconTransform);
    coin->SetLocalScale(kSpawnScale);
    tween::Scale(coin, kRestScale, kAppearSeconds).OnComplete([coin] { coin->Child(0).SetActive(false); });
    const tween::Tween scatter = tween::Move(coin, flight.origin + RandomScatter(), kScatterSeconds).Ease(Ease::InSine);
    co_await scatter;

    PlaySound("coin", Object().Position(), {.pitch = kSetOffPitch});
    tween::Scale(coin, kFlightScale, kFlightGrowSeconds);
    // The coin is a child of `iconTransform`, so the local zero it jumps to is the icon itself.
    const tween::Tween jump = tween::LocalJump(coin, {}, RandomJumpHeight(), 1, kFlightSeconds).Ease(Ease::InSine);
    co_await jump;
    Land(coin, flight);
}

void CoinBox::Land(Ref<SceneObject> coin, const Flight& flight) {
    // With 50 earned, 19 coins add 2 each, which makes 38; the last one reads the wallet and so
    // makes good the 12 lost to rounding. The sum is taken as a double, so adding cannot overflow
    // an `int`.
    ShowCoin(flight.isLast ? PlayerData::Current().Coin()
                           : TruncateToInt(static_cast<double>(currentCoin) + flight.worth));
    tween::Scale(coin, kRestScale, kLandSeconds);
    PlaySound("coin", Object().Position());
    if (flight.flashesIcon) {
        // Stopped first because the flash from four coins earlier may still be running.
        coinReceiveEffect->Stop();
        coinReceiveEffect->Play();
    }
    After(coin, kLingerSeconds, [coin] { Destroy(coin); });
}

void CoinBox::ShowCoin(int amount) {
    // `Land` adds to this field, so it must change together with the text.
    currentCoin = amount;
    coinText->SetNumber(amount);
}

}  // namespace Corvane::Quarrow::Scripts::UI
