#pragma once

#include "engine/scene/Component.h"
#include "sdk/core/Prelude.h"

namespace Kivra {

/// A component that is handed its one dependency instead of looking it up.
template <class T>
class InitializableComponent : public Component {
public:
    virtual void Init(T dependency) = 0;
};

}  // namespace Kivra
