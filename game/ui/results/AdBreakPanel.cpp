/*
 * Decides after a level whether an interstitial is due, and shows a short announcement before it.
 * `Show` either runs the callback at once or stores it for `OnAdClosed`, which closes the panel,
 * continues the flow and may then offer the ad removal pack.
 */
#include "game/ui/results/AdBreakPanel.h"

#include "engine/tasks/Waits.h"
#include "game/data/Configurations.h"
#include "game/data/player/PlayerData.h"
#include "game/flow/Global.h"
#include "game/ui/common/Panels.h"
#include "game/ui/common/UniversalUI.h"
#include "game/ui/shop/SalePack.h"
#include "sdk/ads/IAdService.h"

namespace Corvane::Quarrow::Scripts::UI {
namespace {

constexpr std::chrono::milliseconds kAnnouncement{500};

bool IsBreakDue(const PlayerData& player) {
    return player.interLevelCooldown <= 0 && Configurations::INTER_ENABLE() &&
           Kivra::IAdService::Global()->IsInterstitialReady() && Global::Instance()->InterstitialCooldownReady() &&
           player.dayAndSession.dayCount >= Configurations::INTER_MINIMUM_DAY() &&
           player.currentLevel > Configurations::INTER_MINIMUM_LEVEL() && !player.noAd;
}

}  // namespace

void AdBreakPanel::Show(std::function<void()> onClose) {
    PlayerData& player = PlayerData::Current();
    // Counts calls, not time: with an interval of 3, the next two calls leave 2 and 1, and the
    // third reaches 0 and may show an ad. If another condition fails there, the count stays at 0
    // and the next call tries again.
    if (player.interLevelCooldown > 0) --player.interLevelCooldown;
    if (!IsBreakDue(player)) {
        if (onClose) onClose();
        return;
    }
    player.interLevelCooldown = Configurations::INTER_LEVEL_INTERVAL;
    _onClose = std::move(onClose);
    RunBreak();
}

Task AdBreakPanel::RunBreak() {
    amount->SetText(fmt::format("x{}", Configurations::AD_BREAK_REWARD));
    OpenPanel(Object());
    co_await Delay(kAnnouncement);
    Global::Instance()->ShowInterstitial(this, Configurations::FA_END_LEVEL, [this] { OnAdClosed(); });
}

void AdBreakPanel::OnAdClosed() {
    ClosePanel(Object());
    // The member is emptied before the call, so the callback can't run twice.
    if (const auto onClose = std::exchange(_onClose, {})) onClose();
    // Sets the flag and tests its old value, so the pack opens only if the flag was still false.
    if (!std::exchange(PlayerData::Current().showNoAdPackToday, true)) universalUI->removeAds2SalePack->Init();
}

void AdBreakPanel::Fields(FieldTable& table) {
    ENGINE_FIELDS(table, universalUI, amount);
}

}  // namespace Corvane::Quarrow::Scripts::UI
