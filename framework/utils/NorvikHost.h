#pragma once

#include "engine/scene/Component.h"
#include "framework/Prelude.h"

namespace Norviks::Runtime::Utils {

/// A component that lasts for the run, for routines that belong to no scene.
class NorvikHost final : public Component {
public:
    static NorvikHost& Instance();
};

}  // namespace Norviks::Runtime::Utils
