#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/Prelude.h"

namespace Norviks::Runtime::Utils {

/// Keeps another object active exactly while this component is enabled.
class LinkedActivation final : public Component {
public:
    Ref<SceneObject> linkedObject;

    void Fields(FieldTable& table) override { table.AddOptional("linkedObject", linkedObject); }

private:
    void OnEnable() override {
        if (linkedObject) linkedObject->SetActive(true);
    }

    void OnDisable() override {
        if (linkedObject) linkedObject->SetActive(false);
    }
};

}  // namespace Norviks::Runtime::Utils
