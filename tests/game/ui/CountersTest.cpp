/*
 * Checks the coin, life and progress displays of the home screen, and the text form of a duration.
 * The fixture builds a currency bar over the current player's data; tests change that data and
 * read what the boxes show. Earned coins arrive over many frames and have to be sampled, while
 * spending and life changes show within the call that makes them.
 */
#include <gmock/gmock.h>

#include "app/popups/CurrencyBar.h"
#include "engine/ui/Canvas.h"
#include "game/data/player/PlayerData.h"
#include "game/ui/common/TimeText.h"
#include "game/ui/counters/LevelProgressBox.h"
#include "game/ui/counters/LifeBox.h"
#include "tests/support/TestPlatform.h"

namespace Corvane::Quarrow::Scripts::UI {
namespace {

using testing::RunFrames;
using testing::RunSeconds;

class Counters : public testing::Test {
protected:
    /// Every number that the coin counter shows until it has settled.
    std::vector<int> NumbersShown() const {
        // Starts with the number shown before any frame has run, then adds an entry only when the
        // number changes. Two changes within one frame would count as one entry.
        std::vector<int> numbers{bar.coinBox->currentCoin};
        for (int frame = 0; frame < 180; ++frame) {
            RunFrames(1);
            if (bar.coinBox->currentCoin != numbers.back()) numbers.push_back(bar.coinBox->currentCoin);
        }
        return numbers;
    }

    // Members are built in this order: the platform stands before the player data is fetched, and
    // the screen before the bar that is put on it.
    testing::TestPlatform platform;
    PlayerData& player = PlayerData::Current();
    SceneObject& screen = ui::CreateCanvas("Screen").Object();
    app::CurrencyBar bar = app::AddCurrencyBar(screen);
};

TEST_F(Counters, EarnedCoinsCountUpAsTheyLandEvenInTheBarsFirstFrame) {
    bar.root->SetActive(true);
    const int objects = bar.coinBox->iconTransform->ChildCount();
    // No frame has run since the bar was activated, so the count has to work before the bar's
    // first update.
    player.coinInfo.AddCoin({3, true, "Test"}, screen);
    EXPECT_THAT(NumbersShown(), testing::ElementsAre(0, 1, 2, 3));

    player.coinInfo.AddCoin({25, true, "Test"}, screen);
    const std::vector<int> numbers = NumbersShown();
    // The count starts at 3 and changes twenty times. Nineteen steps of one lead to 22, and the
    // last brings the remaining 6 to reach 28, so a large sum does not need one step per coin.
    ASSERT_EQ(numbers.size(), 21);
    EXPECT_EQ(numbers[19], 22);
    EXPECT_EQ(bar.coinBox->coinText->Content(), "28");
    // The icons that flew in must not pile up under the counter.
    EXPECT_EQ(bar.coinBox->iconTransform->ChildCount(), objects);
}

TEST_F(Counters, SpendingAndHiddenEarningsShowAtOnce) {
    bar.root->SetActive(true);
    bar.root->SetActive(false);
    player.coinInfo.AddCoin({100, true, "Test"}, screen);
    EXPECT_EQ(bar.coinBox->coinText->Content(), "100");
    bar.root->SetActive(true);
    player.coinInfo.SpendCoin({-30, false, "Test"});
    EXPECT_EQ(bar.coinBox->coinText->Content(), "70");
}

TEST_F(Counters, LivesShowTheirCountAndTheRightTimer) {
    struct Case {
        int life, infiniteTime;
        std::string_view count, time;
    };
    bar.root->SetActive(true);
    RunFrames(1);
    const Ref<LifeBox> box = bar.root->GetComponentInChildren<LifeBox>();
    // Infinite time takes precedence over the regeneration timer, and 125 s reads 02:05. Five
    // lives or more read Full. Hours appear from 3600 s on and do not wrap at 24.
    for (const Case& c :
         {Case{4, 0, "4", "02:05"}, Case{5, 0, "5", "Full"}, Case{8, 0, "8", "Full"}, Case{2, 3599, "", "59:59"},
          Case{2, 3600, "", "01:00:00"}, Case{2, 25 * 3600, "", "25:00:00"}}) {
        player.lifeInfo.life = c.life;
        player.lifeInfo.infiniteLifeTime = c.infiniteTime;
        player.lifeInfo.regenLifeTimer = 125;
        // The fields are written directly, so the boxes learn of the change only through this
        // call.
        player.lifeInfo.InvokeOnLifeChanged();
        EXPECT_EQ(box->lifeText->Content(), c.count);
        EXPECT_EQ(box->timeText->Content(), c.time);
        EXPECT_EQ(box->icon->sprite, c.infiniteTime ? box->infiniteSprite : box->normalSprite);
    }
}

TEST_F(Counters, TheProgressBarWaitsGrowsAndCallsBack) {
    auto& box = ui::Add<LevelProgressBox>(screen, "Progress");
    box.progressImage = box.Object().AddComponent<ui::Image>();
    float fillAtCallback = 0;
    box.ShowAnimation(0.5f, [&] { fillAtCallback = box.progressImage->fillAmount; });
    RunSeconds(0.45);
    // The bar has not begun to grow after 0.45 s. A progress of 0.5 ends at a fill of 0.35, and
    // the callback must see that final value.
    EXPECT_EQ(box.progressImage->fillAmount, 0.1f);
    RunSeconds(1.1);
    EXPECT_EQ(fillAtCallback, 0.35f);
}

TEST(TimeText, ADurationNamesOnlyThePartsThatAreNotZero) {
    // Negative durations count as zero, a zero part in the middle is left out, and a full day
    // stays in hours.
    for (auto [seconds, text] :
         {std::pair{-5, "0s"}, {0, "0s"}, {90, "1m30s"}, {3600, "1h"}, {5400, "1h30m"}, {3601, "1h1s"}, {86400, "24h"}})
        EXPECT_EQ(FormatSecondsToHms(seconds), text);
}

}  // namespace

}  // namespace Corvane::Quarrow::Scripts::UI
