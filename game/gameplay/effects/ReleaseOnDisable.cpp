/*
 * Holds the pool only weakly, so an object that outlives its pool is destroyed instead of
 * returned.
 */
#include "game/gameplay/effects/ReleaseOnDisable.h"

namespace Corvane::Quarrow::Scripts {

void ReleaseOnDisable::OnDisable() {
    const PoolPtr pool = Pool();
    if (!pool) return Destroy(Object());
    Object().SetActive(false);
    pool->GiveBack(Object());
}

}  // namespace Corvane::Quarrow::Scripts
