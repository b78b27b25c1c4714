/*
 * Redraws the icon, the count and the timer from a `LifeInfo`, first in `Start` and then at each
 * life change.
 */
#include "game/ui/counters/LifeBox.h"

#include "game/data/Configurations.h"
#include "game/data/player/PlayerData.h"
#include "game/ui/common/TimeText.h"

namespace Corvane::Quarrow::Scripts::UI {

void LifeBox::Start() {
    LifeInfo& lifeInfo = PlayerData::Current().lifeInfo;
    lifeInfo.OnLifeChanged.Add(this, &LifeBox::SetLife);
    // Draws the present state, since the subscription brings only later changes.
    SetLife(lifeInfo);
}

void LifeBox::SetLife(const LifeInfo& lifeInfo) {
    // Tested first because infinite lives replace both the count and the regeneration timer: 5400
    // seconds left show as "01:30:00".
    if (lifeInfo.IsInfiniteLife()) {
        icon->sprite = infiniteSprite;
        // Clears the number left from the normal state.
        lifeText->SetText("");
        timeText->SetText(FormatCountdown(lifeInfo.infiniteLifeTime));
        return;
    }
    icon->sprite = normalSprite;
    lifeText->SetNumber(lifeInfo.life);
    // Lives stay above the cap for a while after a premium pass has ended.
    timeText->SetText(lifeInfo.life >= Configurations::MAX_LIFE() ? "Full" : FormatCountdown(lifeInfo.regenLifeTimer));
}

}  // namespace Corvane::Quarrow::Scripts::UI
