/*
 * Checks how `Global` gates interstitials, rewarded videos and the banner, and how it runs pending
 * steps ahead of a save. One fake component serves as ad service, remote config and toast display,
 * and writes ads, toasts and callbacks into a single string, so an expectation covers their order
 * as well. The helpers empty that string after each call, so a result holds the notes of its own
 * call.
 */
#include <gmock/gmock.h>

#include "game/data/Configurations.h"
#include "game/data/player/PlayerData.h"
#include "game/data/remote/IQuarrowRemoteConfig.h"
#include "game/flow/Global.h"
#include "platform/Prefs.h"
#include "sdk/ads/IAdService.h"
#include "tests/support/LogWatch.h"
#include "tests/support/TestPlatform.h"

namespace Corvane::Quarrow::Scripts {
namespace {

/// Everything around `Global`. It notes each ad and toast, and its ads end at once.
class Surroundings final : public Component, public Kivra::IAdService, public IQuarrowRemoteConfig, public IToasts {
public:
    bool hasAds = true;
    std::string notes;

    void Init() override {}
    bool IsInterstitialReady() const override { return hasAds; }
    bool IsRewardedVideoReady() const override { return hasAds; }
    // Closes even without an ad, as the caller's flow must go on. The notes tell the cases apart:
    // "interstitial closed" with an ad, "closed" without.
    bool ShowInterstitial(Owner /*owner*/, std::string_view /*placement*/, std::function<void()> onClose) override {
        if (hasAds) notes += "interstitial ";
        onClose();
        return hasAds;
    }
    // Pays without looking at `hasAds`, so a missing readiness check in `Global` would show up as
    // "video paid".
    void ShowRewardedVideo(Owner /*owner*/, std::string_view /*placement*/, std::function<void()> onReceive) override {
        notes += "video ";
        onReceive();
    }
    bool IsBannerShowing() const override { return _isBannerShowing; }
    void ShowBanner() override { _isBannerShowing = true; }
    void HideBanner() override { _isBannerShowing = false; }
    void DestroyBanner() override {}

    bool IsDataFetched() const override { return true; }
    void ShowToast(std::string_view message) override { notes += fmt::format("[{}] ", message); }

private:
    void Awake() override {
        IAdService::Register(this);
        IQuarrowRemoteConfig::Register(this);
    }
    std::string RemoteText(std::string_view key) const override { return key == "bannerEnable" ? "true" : ""; }

    bool _isBannerShowing = false;
};

class GlobalTest : public testing::Test {
protected:
    GlobalTest() {
        global.toasts = around;
        testing::RunFrames(1);
    }

    std::string Interstitial() {
        global.ShowInterstitial(global, "FA_END_LEVEL", [this] { around.notes += "closed"; });
        return std::exchange(around.notes, {});
    }

    std::string Rewarded(std::string_view placement) {
        global.ShowRewarded(global, placement, [this] { around.notes += "paid"; });
        return std::exchange(around.notes, {});
    }

    // Members are built from top to bottom: the platform comes before the scene object that needs
    // it, and the services before `Global` is fetched.
    testing::TestPlatform platform;
    Surroundings& around = SceneObject::Create("Surroundings").AddComponent<Surroundings>();
    Global& global = *Global::Instance();
    PlayerData& player = PlayerData::Current();
};

TEST_F(GlobalTest, InterstitialsKeepACooldownThatRewardsStartToo) {
    around.hasAds = false;
    EXPECT_EQ(Interstitial(), "closed");
    around.hasAds = true;
    EXPECT_EQ(Interstitial(), "interstitial closed");
    // One second short of the interval the ad is still held back. The two seconds below lead to
    // one second past it. The first call, which had no ad, started no cooldown, or the second
    // could not have shown one.
    testing::RunSeconds(Configurations::AD_INTERVAL() - 1);
    EXPECT_EQ(Interstitial(), "closed");

    testing::RunSeconds(2);
    EXPECT_TRUE(global.InterstitialCooldownReady());
    player.noAd = true;
    EXPECT_EQ(Interstitial(), "closed");
    // A player with `noAd` still gets rewarded videos, and this one starts the interstitial
    // cooldown again.
    EXPECT_EQ(Rewarded("RW_EXTRA_COIN"), "video paid");
    EXPECT_FALSE(global.InterstitialCooldownReady());
    EXPECT_EQ(player.rewardedAdWatchedToday, 1);
}

// Each call isolates one gate. With both counts at the revive limit and no ad ready, RW_CONTINUE
// stops at the limit although `skipAllAd` is set, so the limit comes before the skip.
// RW_EXTRA_COIN passes at the same count and is paid without a video, so the skip comes before
// readiness.
TEST_F(GlobalTest, RewardedAdsPassTheLimitThenTheSkipThenReadiness) {
    for (int watched = 0; watched < Configurations::MAX_REWARD_REVIVE_PER_DAY(); ++watched) {
        EXPECT_TRUE(Global::CanShowAdAfterCount(RewardAdsType::RW_CONTINUE));
        player.IncreaseAdsCountByType(RewardAdsType::RW_CONTINUE);
        player.IncreaseAdsCountByType(RewardAdsType::RW_EXTRA_COIN);
    }
    around.hasAds = false;
    EXPECT_EQ(Rewarded("RW_EXTRA_COIN"), "[Ad not ready!] ");

    player.skipAllAd = true;
    EXPECT_EQ(Rewarded("RW_CONTINUE"), "[Daily ad limit reached!] ");
    EXPECT_EQ(Rewarded("RW_EXTRA_COIN"), "paid");
    EXPECT_TRUE(global.InterstitialCooldownReady());
    EXPECT_THROW(Rewarded("FA_END_LEVEL"), std::invalid_argument);
}

TEST_F(GlobalTest, TheBannerNeedsItsLevelAndAPlayerWhoHasAds) {
    const auto showsBanner = [&](int levelsPastMinimum) {
        player.currentLevel = Configurations::BANNER_MINIMUM_LEVEL() + levelsPastMinimum;
        global.ShowBanner(true);
        EXPECT_EQ(global.bannerIsShowing, around.IsBannerShowing());
        return global.bannerIsShowing;
    };
    EXPECT_FALSE(showsBanner(-1));
    EXPECT_TRUE(showsBanner(0));
    // The banner is up at this point, so the next call must take it down and not just refuse to
    // show it.
    player.noAd = true;
    EXPECT_FALSE(showsBanner(0));
}

TEST_F(GlobalTest, PendingStepsRunOnceAndBeforeTheSave) {
    Lifetime gone;
    const PendingStep early = global.AddPendingStep(global, [&] { player.currentLevel += 1; });
    global.AddPendingStep(gone, [&] { player.currentLevel += 1000; });
    global.AddPendingStep(global, [] { throw std::runtime_error("a faulty step"); });
    const PendingStep late = global.AddPendingStep(global, [&] {
        player.currentLevel += 10;
        global.AddPendingStep(global, [&] { player.currentLevel += 100; });
    });
    // Renewing the lifetime cancels the step that would add 1000. Completing `early` by hand adds
    // its 1 now, and the save must not add it again.
    gone.Renew();
    early.Complete();

    // The pause runs what is left: the throwing step is logged and does not stop the others,
    // `late` adds 10, and the step it adds on the way still runs before the save. From level 0
    // that gives 1 + 10 + 100 = 111.
    FrameLoop::RaisePause(true);
    EXPECT_THAT(platform::Prefs::Get().GetString("SaveData"), testing::HasSubstr(R"(\"currentLevel\":111,)"));
    late.Complete();
    FrameLoop::RaiseQuit();
    EXPECT_EQ(player.currentLevel, 111);
    EXPECT_EQ(testing::LogWatch::Take("a faulty step"), 1);
}

}  // namespace
}  // namespace Corvane::Quarrow::Scripts
