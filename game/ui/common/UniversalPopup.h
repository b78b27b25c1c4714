#pragma once

#include <any>

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Corvane::Quarrow::Scripts::UI {

class UniversalUI;

/// The base of every queued popup. It opens by asking `universalUI`, never by activating itself, closes through the
/// effect on its own object, and reports each close once.
class UniversalPopup : public Component {
public:
    Ref<UniversalUI> universalUI;

    /// Called with the request's payload just before the popup's object is activated.
    virtual void OnActuallyShown(const std::any& /*additionalData*/) {}

    void Fields(FieldTable& table) override;

protected:
    /// Lets the next popup have the screen. It is safe in `OnDisable`, also when the scene is going away.
    void ReportClose();
};

}  // namespace Corvane::Quarrow::Scripts::UI
