/*
 * Passes the chosen star count to the parent rate box, then sets the stars from left to right 50
 * ms apart: for 3, indexes 0 to 2 light up and the rest go off.
 */
#include "game/ui/rating/StarBox.h"

#include "engine/tasks/Waits.h"
#include "game/ui/rating/RateBox.h"

namespace Corvane::Quarrow::Scripts::UI {

void StarBox::SetStar(int star) {
    Object().GetComponentInParent<RateBox>()->SetStar(star);
    StartRoutine(LightStars(star));
}

Task StarBox::LightStars(int count) {
    for (int index = 0; index < std::ssize(stars); ++index) {
        stars[index]->SetState(index < count ? on : off, index < count);
        co_await Delay(50ms);
    }
}

}  // namespace Corvane::Quarrow::Scripts::UI
