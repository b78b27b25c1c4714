#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "game/Prelude.h"
#include "sdk/core/services/IGlobalService.h"

namespace Corvane::Quarrow::Scripts {

/// Plays the puzzle's sounds. The audio manager registers itself as this service.
class ISoundPlayer : public Kivra::IGlobalService<ISoundPlayer> {
public:
    virtual void PlayClipAtPoint(std::string_view id, Vec3 position, float volume, float pitch, float delay,
                                 float spatialBlend) = 0;
};

struct SoundStyle {
    float volume = 1;
    float pitch = 1;
    float delay = 0;
};

/// Plays a sound that is heard the same from everywhere. Silent while nobody is registered.
inline void PlaySound(std::string_view id, Vec3 position, SoundStyle style = {}) {
    if (const Ref<ISoundPlayer> player = Kivra::ServiceLocator::Global().TryGet<ISoundPlayer>()) {
        player->PlayClipAtPoint(id, position, style.volume, style.pitch, style.delay, 0);
    }
}

}  // namespace Corvane::Quarrow::Scripts
