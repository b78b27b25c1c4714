#pragma once

#include "framework/data/ScriptableSetting.h"

namespace Norviks::Runtime::Data::QuickAccess {

/// A settings asset for authoring shortcuts. It holds nothing that the running game needs.
class QuickAccessDatabase final : public ScriptableSetting<QuickAccessDatabase> {
public:
    void Fields(FieldTable& /*table*/) {}
};

}  // namespace Norviks::Runtime::Data::QuickAccess
