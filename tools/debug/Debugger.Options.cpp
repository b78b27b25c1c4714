/*
 * Builds the list of debug options, pairing each label with accessors for a number, a getter for a
 * text or an action. The accessors look up the player and the session on each call instead of
 * capturing them, so an option does not hold on to an older object. Entries that call member
 * functions capture the Debugger, which must therefore outlive the options. Helpers that write a
 * field directly also raise the matching change event where the interface has to follow.
 */
#include "tools/debug/Debugger.h"

#include "game/data/Configurations.h"
#include "game/data/Database.h"
#include "game/flow/Global.h"
#include "game/ui/common/ToastManager.h"

namespace Corvane::Quarrow::Scripts {
namespace {

using Integer = OptionDefinition::Integer;

constexpr int kBoostersPerUnlock = 30;

PlayerData& Player() {
    return PlayerData::Current();
}

// The session object must exist by the time an option that uses it is drawn or pressed.
Global& Session() {
    return *Global::Instance();
}

void Toast(const std::string& message) {
    UI::ToastManager::Instance()->ShowToast(message);
}

// Flips the flag in place, so callers must pass the live value and not a copy. The toast names the
// state after the flip.
void Toggle(bool& flag, std::string_view name) {
    flag = !flag;
    Toast(fmt::format("{}: {}", name, flag ? "Enabled" : "Disabled"));
}

void SetLevel(int level) {
    // A negative entry becomes 0. Only the stored number changes; no level is loaded here.
    Player().currentLevel = std::max(level, 0);
}

void UnlockAllBoosters() {
    for (std::size_t booster = 0; booster < PlayerData::kBoosterCount; ++booster) {
        Player().boosterUnlocked[booster] = true;
        // Adds to the stock instead of setting it, so two presses starting from 0 leave 60 of each
        // booster.
        Player().boosterOwned[booster] += kBoostersPerUnlock;
    }
}

void SetUserAttribution(int index) {
    // An entry of -3 becomes 0, and one above IAPCampaign becomes the value of IAPCampaign. The
    // toast reads the stored value back, so it names the type after clamping.
    Player().userAttributionIndex = std::clamp(index, 0, static_cast<int>(UserAttributionType::IAPCampaign));
    Toast("User Attribution set to " + EnumName(Player().UserAttributionType()));
}

void SetInfiniteLife(int seconds) {
    Player().lifeInfo.infiniteLifeTime = std::max(seconds, 0);
    // The time was written past any setter, so the listeners have to be told by hand.
    Player().lifeInfo.InvokeOnLifeChanged();
}

void NextTestLevelVariant() {
    Database& database = Database::Instance();
    // Steps through the variants and then back to 0, which means none: with two variants the
    // presses give 1, 2, 0. With an empty list the result stays 0.
    const int next =
        database.useTestVariants < std::ssize(database.levelTestVariants) ? database.useTestVariants + 1 : 0;
    database.SwitchLevelSet(next);
    Toast(next == 0 ? "Test Variant: Disabled" : fmt::format("Test Variant: Enabled(Variant: {})", next));
}

void SetStarsCollected(int stars) {
    Player().lunetData.totalStarsCollected = stars;
    // The field is written directly, so views of the star count learn of the change only through
    // this event.
    Player().OnLunetInfoChanged.Raise();
}

void ClearClaimedRewards() {
    Player().lunetData.freePassStageClaimed.clear();
    Player().lunetData.premiumPassStageClaimed.clear();
    // Raised once, after both lists are empty, so that no listener sees one pass cleared and the
    // other not.
    Player().OnLunetInfoChanged.Raise();
    Toast("All claimed rewards cleared");
}

}  // namespace

std::vector<OptionDefinition> Debugger::OptionDefinitions() {
    // The panel groups these by category in order of first appearance: Game Play, Info, Debug,
    // Currencies, Lunet Debug. An entry may therefore stand apart from its group here, but its
    // place among entries of the same category is its place on the screen.
    return {
        {"Game Play", "Level", Integer{[] { return Player().currentLevel; }, SetLevel}},
        {"Game Play", "Win", WinLevel},
        {"Game Play", "Lose", LoseLevel},
        {"Info", "Installation Id", OptionDefinition::Text{[] { return Session().installationId; }}},
        {"Debug", "Open Runtime Hierarchy and Inspector", [this] { OpenRuntimeHierarchyAndInspector(); }},
        {"Debug", "Open Level Tools", [this] { OpenLevelTools(); }},
        {"Debug", "Show FPS Counter", [this] { ToggleFpsCounter(); }},
        {"Debug", "Toggle Skip All Ads", [] { Toggle(Player().skipAllAd, "Skip all ads"); }},
        {"Debug", "Open Ad Visualizer", OpenAdVisualizer},
        {"Debug", "Unlock All Booster", UnlockAllBoosters},
        {"Currencies", "Life",
         Integer{[] { return Player().lifeInfo.life; }, [](int life) { Player().lifeInfo.SetLife(life); }}},
        {"Currencies", "Coins",
         Integer{[] { return Player().Coin(); }, [](int coins) { Player().coinInfo.SetCoinExplicitly(coins); }}},
        {"Debug", "User Attribution Index", Integer{[] { return Player().userAttributionIndex; }, SetUserAttribution}},
        {"Currencies", "Infinite Life", Integer{[] { return Player().lifeInfo.infiniteLifeTime; }, SetInfiniteLife}},
        {"Debug", "Toggle Brick Movement Buffer",
         [] { Toggle(Configurations::ENABLE_BRICK_MOVEMENT_BUFFER(), "Brick Movement Buffer"); }},
        {"Debug", "Toggle Lock Menu Return", [] { Toggle(Session().lockMenuReturn, "Lock Menu Return"); }},
        {"Debug", "Toggle Test Level Variants", NextTestLevelVariant},
        {"Lunet Debug", "Stars Collected",
         Integer{[] { return Player().lunetData.totalStarsCollected; }, SetStarsCollected}},
        {"Lunet Debug", "Clear Claimed Rewards", ClearClaimedRewards},
    };
}

}  // namespace Corvane::Quarrow::Scripts
