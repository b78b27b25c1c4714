#pragma once

#include <functional>

#include "game/Prelude.h"
#include "sdk/core/services/IGlobalService.h"

namespace Corvane::Quarrow::Scripts {

/// What the save needs of the game server in cloud mode.
class ICloudSave : public Kivra::IGlobalService<ICloudSave> {
public:
    virtual void FetchUserProfile(Owner owner, std::function<void()> onSuccess) = 0;
    virtual void PushUserProfile() = 0;
};

}  // namespace Corvane::Quarrow::Scripts
