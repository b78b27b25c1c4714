#pragma once

#include "framework/data/Singleton.h"
#include "game/Prelude.h"
#include "game/flow/IToasts.h"

namespace Corvane::Quarrow::Scripts::UI {

/// Shows one short message at a time, for two seconds.
class ToastManager final : public Norviks::Runtime::Data::Singleton<ToastManager>, public IToasts {
public:
    /// It carries a show-and-hide effect, and a text among its children.
    Ref<SceneObject> toast;

    void ShowToast(std::string_view message) override;

    void Fields(FieldTable& table) override { ENGINE_FIELDS(table, toast); }

private:
    Task _hideToastCts;
};

}  // namespace Corvane::Quarrow::Scripts::UI
