#pragma once

#include <gmock/gmock.h>

#include "engine/scene/Scenes.h"
#include "platform/desktop/standins/ads/AdCard.h"
#include "sdk/ads/service/KivraAd_MaxMaster.h"
#include "sdk/ads/waterfall/AdRevenueLoadedProvider.h"
#include "telemetry/firebase/KivraFirebase.h"
#include "tests/support/LogWatch.h"
#include "tests/support/Pointer.h"
#include "tests/support/TestPlatform.h"

namespace testing {

/// The ad layer on the stand-ins, without the game.
class AdLayerFixture : public Test {
protected:
    using Json = engine::Json;

    /// Begins a run on these remote values and this "ads" member of `services.json`, and lets the first loads end.
    void Start(const Json& remoteValues, std::string_view ads = "{}") {
        const Json services{{"remoteConfig", {{"values", remoteValues}}}, {"ads", engine::json::Parse(ads)}};
        // Emptied before the restart, so that the journal holds only calls of the new run.
        _platform.Folder().Write("journal.jsonl", "");
        _platform.Restart(services.dump());
        Kivra::Advertisement::Max::AdRevenueLoadedProvider::Init();
        engine::SceneObject::Create("Adapter").AddComponent<Kivra::FirebaseModule::KivraFirebase>();
        engine::SceneObject::Create("Ads").AddComponent<Kivra::Advertisement::Max::KivraAd_MaxMaster>().Init();
        RunSeconds(2);
    }

    // Needs a running service, so Start must come first.
    static Kivra::IAdService& Ads() { return *Kivra::IAdService::Global(); }

    // The result tells whether an ad was shown. The callback can run even when it is false, so the
    // close counter is not a count of ads seen.
    bool ShowInterstitial() {
        return Ads().ShowInterstitial(engine::Owner::None(), "FA", [this] { ++_closes; });
    }
    void ShowRewarded() {
        Ads().ShowRewardedVideo(engine::Owner::None(), "RW", [this] { ++_rewards; });
    }

    // Closes the ad with a real tap on its button, then leaves half a second for the callbacks.
    // The assertion ends only this helper, not the calling test.
    static void CloseAdAfter(double seconds) {
        RunSeconds(seconds);
        const auto card = engine::Scenes::FindComponent<platform::desktop::AdCard>();
        ASSERT_TRUE(card) << "no ad is showing";
        Pointer::Tap(card->closeAd->Rect().WorldCenter());
        RunSeconds(0.5);
    }

    /// The ad unit of each such call, in order.
    std::vector<std::string> Units(std::string_view call, std::string_view format = {}) const {
        // An empty format lets every format through.
        std::vector<std::string> units;
        for (const Json& entry : _platform.Journal("ads", call)) {
            if (format.empty() || entry["format"] == format) units.push_back(entry["adUnitId"]);
        }
        return units;
    }

    std::vector<Json> Events(std::string_view name, std::string_view format) const {
        std::vector<Json> events;
        for (const Json& entry : _platform.Journal("analytics", "logEvent")) {
            // Keeps just the parameters, since the name and format are already known to the
            // caller.
            if (entry["name"] == name && entry["params"]["ad_format"] == format) events.push_back(entry["params"]);
        }
        return events;
    }

    TestPlatform _platform;
    // Not reset by Start, so a test with two runs sees the sum of both.
    int _closes = 0;
    int _rewards = 0;
};

}  // namespace testing
