#pragma once

#include <memory>

#include "engine/core/ObjectPool.h"
#include "game/Prelude.h"

namespace Corvane::Quarrow::Scripts {

/// A component of a pooled object that is told which pool the object belongs to.
template <class T>
class IObjectPoolListener {
public:
    using PoolPtr = std::shared_ptr<ObjectPool<Ref<T>>>;

    virtual ~IObjectPoolListener() = default;

    /// Null when there is none, or when it has gone.
    virtual PoolPtr Pool() const = 0;
    virtual void SetPool(const PoolPtr& pool) = 0;
};

}  // namespace Corvane::Quarrow::Scripts
