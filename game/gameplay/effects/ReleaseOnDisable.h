#pragma once

#include "engine/scene/SceneObject.h"
#include "game/Prelude.h"
#include "game/gameplay/effects/IObjectPoolListener.h"

namespace Corvane::Quarrow::Scripts {

/// Gives its object back to its pool when it is disabled, or destroys it when it has no pool.
class ReleaseOnDisable final : public Component, public IObjectPoolListener<SceneObject> {
public:
    PoolPtr Pool() const override { return _pool.lock(); }
    void SetPool(const PoolPtr& pool) override { _pool = pool; }

private:
    void OnDisable() override;

    PoolPtr::weak_type _pool;
};

}  // namespace Corvane::Quarrow::Scripts
