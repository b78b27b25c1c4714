#pragma once

#include "game/flow/loading/TransitionBackdrop.h"

namespace Corvane::Quarrow::Scripts::UI {

/// Covers the screen while one of the first levels gives way to the next, with no home screen between them. It takes
/// no input, and is inactive while open.
class Curtain final : public Component {
public:
    Ref<TransitionBackdrop> backdrop;

    void Close();
    void Open();

    void Fields(FieldTable& table) override { ENGINE_FIELDS(table, backdrop); }

private:
    void MoveTo(float transition);
};

}  // namespace Corvane::Quarrow::Scripts::UI
