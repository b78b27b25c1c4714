#pragma once

#include "sdk/ads/Prelude.h"

namespace Kivra::Advertisement::Max {

/// For as long as it lives, repeats what any ad unit reports on the event bus.
class AdEventBusRaiser final : public Entity {
public:
    AdEventBusRaiser();
};

}  // namespace Kivra::Advertisement::Max
