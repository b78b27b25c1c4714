/*
 * Shows one ad unit as a live tile in the debug panel. SetAdUnit binds the unit, Update polls its
 * state and price, and OnTap moves it on by loading or showing it.
 */
#include "sdk/ads/debug/AdUnitVisualizer.h"

#include <fmt/format.h>

namespace Kivra::Advertisement::Max {
namespace {

using enum EAdUnitState;

Color ColorOf(EAdUnitState state) {
    switch (state) {
        case Loading: return {1, 0.92156863f, 0.015686275f, 1};
        case Loaded: return {0, 1, 0, 1};
        case LoadFailed: return {1, 0, 0, 1};
        case Displayed: return {0, 1, 1, 1};
        default: return kWhite;
    }
}

}  // namespace

void AdUnitVisualizer::SetAdUnit(Ref<AdUnit> adUnit) {
    _adUnit = adUnit;
    Object().SetName(adUnit->AdId());
    txtId->SetText(adUnit->Identifier() + "\n" + adUnit->AdId());
}

// Taps in other states, such as Loading or Displayed, do nothing, so a running load is not started
// twice.
void AdUnitVisualizer::OnTap() {
    if (!_adUnit) return;
    if (_adUnit->State() == None || _adUnit->State() == LoadFailed) {
        _adUnit->Load();
    } else if (_adUnit->State() == Loaded) {
        _adUnit->ShowDirectly();
    }
}

void AdUnitVisualizer::Update() {
    if (!_adUnit) return;
    txtState->SetText(EnumName(_adUnit->State()));
    txtState->color = ColorOf(_adUnit->State());
    // A price of exactly 0 leaves the text blank instead of "$0.00".
    txtRevenue->SetText(_adUnit->Ecpm() == 0 ? "" : fmt::format("${:.2f}", _adUnit->Ecpm()));
}

}  // namespace Kivra::Advertisement::Max
