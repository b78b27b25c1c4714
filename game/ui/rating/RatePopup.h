#pragma once

#include <vector>

#include "engine/ui/Image.h"
#include "game/ui/common/UniversalPopup.h"

namespace Corvane::Quarrow::Scripts::UI {

/// The shell of a rating popup. It has no behaviour, and nothing opens it.
class RatePopup final : public UniversalPopup {
public:
    std::vector<Ref<ui::Image>> stars;
    ui::Sprite starOn;
    ui::Sprite starOff;

    void Init(int /*stars*/) {}

    void Fields(FieldTable& table) override {
        UniversalPopup::Fields(table);
        ENGINE_FIELDS(table, stars, starOn, starOff);
    }
};

}  // namespace Corvane::Quarrow::Scripts::UI
