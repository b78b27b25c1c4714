/*
 * Rewards the first community visit, remembers it in the preferences and opens the page.
 */
#include "game/ui/settings/WebLinks.h"

#include "game/data/player/PlayerData.h"
#include "platform/Prefs.h"
#include "platform/Shell.h"

namespace Corvane::Quarrow::Scripts::UI {
namespace {

// Only the key's presence is tested, not its value.
constexpr std::string_view kVisitedKey = "FacebookBtnClicked";

}  // namespace

bool HasVisitedCommunity() {
    return platform::Prefs::Get().HasKey(kVisitedKey);
}

void VisitCommunity(Ref<SceneObject> trigger) {
    if (!HasVisitedCommunity()) {
        PlayerData::Current().coinInfo.AddCoin(
            {.value = kCommunityReward, .isEarned = true, .description = "Facebook visit"}, trigger);
    }
    // Must follow the test above, which would otherwise find the key and skip the coins.
    platform::Prefs::Get().SetInt(kVisitedKey, 1);
    platform::Shell::Get().OpenUrl(WebLinks::Instance().communityUrl);
}

}  // namespace Corvane::Quarrow::Scripts::UI
