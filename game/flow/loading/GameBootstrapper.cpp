/*
 * Sets the frame rate, starts audio and ads, and a second later settles the player's attribution
 * segment. In the first session it keeps asking for the campaign and derives the segment from its
 * name. In later sessions it can only move a blended player to the ads segment.
 */
#include "game/flow/loading/GameBootstrapper.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/tasks/Waits.h"
#include "framework/utils/Scheduler.h"
#include "game/data/Configurations.h"
#include "game/data/player/PlayerData.h"
#include "platform/Shell.h"
#include "sdk/ads/IAdService.h"
#include "telemetry/attribution/IAdjustService.h"

namespace Corvane::Quarrow::Scripts {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr float kSegmentDelay = 1;
constexpr int kMaxCampaignTries = 60;

}  // namespace

UserAttributionType SegmentOfCampaign(std::string_view campaign) {
    const std::string name = strings::ToUpper(campaign);
    const auto has = [&](std::string_view word) { return strings::Contains(name, word); };
    // The blended words are tested first and win over "IAP" and "AD".
    if (has("BLENDED") || has("HYBRID") || has("BLD")) return UserAttributionType::BlendedCampaign;
    // "IAP" counts only if "AD" appears nowhere in the name: "us_iap_1" gives IAPCampaign, while
    // "iap_ad" and an empty name give AdsCampaign.
    return has("IAP") && !has("AD") ? UserAttributionType::IAPCampaign : UserAttributionType::AdsCampaign;
}

void GameBootstrapper::Awake() {
    platform::Shell::Get().SetTargetFrameRate(kFramesPerSecond);
    audioLibrary->Init();
}

void GameBootstrapper::Start() {
    Kivra::ServiceLocator::Global().Get<Kivra::IAdService>().Init();
    Norviks::Runtime::Utils::Scheduler::SetTimeout(this, [this] { SettleSegment(); }, kSegmentDelay);
}

void GameBootstrapper::SettleSegment() {
    PlayerData& player = PlayerData::Current();
    if (player.dayAndSession.sessionCount == 1) {
        // The comparison below is strict: with DAY_BLENDED_TO_ADS at 3, a noIapDayCount of 3 keeps
        // the segment and 4 changes it.
        StartRoutine(GetCampRepeating());
    } else if (player.userAttributionIndex == static_cast<int>(UserAttributionType::BlendedCampaign) &&
               player.dayAndSession.noIapDayCount > Configurations::DAY_BLENDED_TO_ADS()) {
        player.SetUserAttributionType(UserAttributionType::AdsCampaign);
    }
}

Task GameBootstrapper::GetCampRepeating() {
    const Ref<Kivra::IAdjustService> attribution = Kivra::IAdjustService::Global();
    if (!attribution) co_return;

    // Waits one second per try, so it gives up after about a minute.
    for (int tries = 1; tries <= kMaxCampaignTries && attribution->GetCampaign().empty(); ++tries) {
        co_await Delay(1s);
        // The campaign may have arrived during the wait, and then no further request is made.
        if (!attribution->GetCampaign().empty()) co_return;
        Log::Info("Try Get campaign info. Number of tries: {}", tries);
        // Not awaited, so the loop keeps its pace while an answer is outstanding.
        AskForCampaign();
    }
}

Task GameBootstrapper::AskForCampaign() {
    auto answer = platform::AttributionService::Get().GetAttribution();
    GetCampaignInfo(co_await answer);
}

void GameBootstrapper::GetCampaignInfo(const std::optional<platform::Attribution>& attribution) {
    Log::Info("GetCampaignInfo for first session");
    if (!attribution) Log::Info("Campaign Info NULL");
    // A missing answer is treated as an empty campaign name and so gives AdsCampaign; a later
    // answer replaces the segment set by an earlier one.
    PlayerData::Current().SetUserAttributionType(SegmentOfCampaign(attribution ? attribution->campaign : ""));
}

}  // namespace Corvane::Quarrow::Scripts
