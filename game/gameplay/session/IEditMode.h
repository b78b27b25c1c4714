#pragma once

#include "game/Prelude.h"
#include "sdk/core/services/IGlobalService.h"

namespace Corvane::Quarrow::Scripts {

/// Tells the puzzle whether the level editor is open. The app-wide state registers itself as this service.
class IEditMode : public Kivra::IGlobalService<IEditMode> {
public:
    virtual bool LevelEditMode() const = 0;
};

/// False while nobody is registered.
inline bool IsLevelEditMode() {
    const Ref<IEditMode> mode = Kivra::ServiceLocator::Global().TryGet<IEditMode>();
    return mode && mode->LevelEditMode();
}

}  // namespace Corvane::Quarrow::Scripts
