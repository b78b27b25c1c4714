#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "framework/data/Singleton.h"
#include "game/data/IAppSession.h"
#include "game/data/content/ShopItem.h"
#include "game/data/player/RewardAdsType.h"
#include "game/flow/IToasts.h"
#include "game/flow/PendingStep.h"
#include "game/gameplay/session/IEditMode.h"

namespace Corvane::Quarrow::Scripts {

/// The state of the whole run. It loads the save, saves whenever the application is paused, resumed or quits, applies
/// the remote configuration, and is the game's only front to ads, whose gates and limits it keeps.
class Global final : public Norviks::Runtime::Data::Singleton<Global>, public IAppSession, public IEditMode {
public:
    static constexpr const char* DarkGlobal = "_DarkGlobal";

    Ref<IToasts> toasts;

    bool levelEditMode = false;
    /// The player asked for the home screen, so it shows in full instead of starting the next level.
    bool skipNoReturnMenu = false;
    std::string installationId;
    /// Early levels offer no way home from the pause.
    bool lockMenuReturn = true;
    /// The player has deleted their data, and nothing may write it back.
    bool bypassSavingThisSession = false;
    bool bannerIsShowing = false;

    /// Asks the reward reveal to show and grant items, then to run the action. The flag adds a thank-you.
    Event<const std::vector<ShopItemData>&, const std::function<void()>&, bool> OnPurchaseSuccess;

    bool LevelEditMode() const override { return levelEditMode; }
    bool BypassSavingThisSession() const override { return bypassSavingThisSession; }
    void SetInstallationId(std::string id) override { installationId = std::move(id); }

    /// Registers the later half of a change to the player's data. Unless its owner completes it first, it runs before
    /// the next save at a pause or quit.
    PendingStep AddPendingStep(Owner owner, std::function<void()> action);

    bool InterstitialCooldownReady() const { return _interstitialCooldownReady; }
    void SetInterstitialCooldownReady(bool isReady) { _interstitialCooldownReady = isReady; }

    /// `onClose` runs once: after the ad, or at once when none is shown.
    void ShowInterstitial(Owner owner, std::string_view placement, std::function<void()> onClose);

    /// `placement` is the name of a `RewardAdsType`. `onReceive` runs when the reward is earned; a refusal is a toast.
    void ShowRewarded(Owner owner, std::string_view placement, std::function<void()> onReceive);

    /// Whether today's limit leaves room for another ad of this kind.
    static bool CanShowAdAfterCount(RewardAdsType adsType);

    void ShowBanner(bool show);

    static void TestVibrate();

    void Fields(FieldTable& table) override;

private:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationQuit() override;

    Task ForceUsingLocalData();
    Task FetchRemoteConfig();
    void SaveWithPendingSteps();
    void StartInterstitialCooldown(float seconds);

    bool _interstitialCooldownReady = true;
    std::vector<PendingStep> _pendingSteps;
};

}  // namespace Corvane::Quarrow::Scripts
