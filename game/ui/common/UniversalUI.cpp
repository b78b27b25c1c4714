/*
 * Runs the popup queue and the currency bar. A request is shown at once when no popup is current,
 * and otherwise waits; `OnPopupClose` frees the place and requests the front of the queue again.
 * The queue therefore moves only when the current popup reports its close.
 */
#include "game/ui/common/UniversalUI.h"

#include <algorithm>

#include "framework/utils/Scheduler.h"
#include "game/ui/common/Panels.h"
#include "game/ui/counters/CoinBox.h"

namespace Corvane::Quarrow::Scripts::UI {
namespace {

namespace Scheduler = Norviks::Runtime::Utils::Scheduler;

constexpr int kAboveAllSiblings = 999;
constexpr float kGapBetweenPopups = 0.06f;

}  // namespace

void UniversalUI::RequestShowPopup(Ref<UniversalPopup> popup, bool requireDelay, std::any additionalData, bool force) {
    // A forced popup is recorded in neither place, so this test does not know that it is showing.
    if (popup == _currentPopup || std::ranges::count(_popupQueue, popup, &Request::popup) > 0) return;

    Request request{popup, std::move(additionalData)};
    if (!force && _currentPopup) {
        _popupQueue.push_back(std::move(request));
        return;
    }
    // Claimed before any delay, so that a request made during the gap is queued instead of shown
    // as well.
    if (!force) _currentPopup = popup;
    Show(std::move(request), requireDelay);
}

void UniversalUI::Show(Request request, bool requireDelay) {
    const Ref<UniversalPopup> popup = request.popup;
    popup->Object().SetSiblingIndex(kAboveAllSiblings);
    const auto activate = [request = std::move(request)] {
        request.popup->OnActuallyShown(request.additionalData);
        // One that is still hiding from its last turn would vanish, and hold the queue for ever.
        OpenPanel(request.popup->Object());
    };
    if (requireDelay) {
        // The gap of 0.06 seconds keeps the next popup from appearing in the same moment as the
        // last one leaves.
        Scheduler::SetTimeout(popup, activate, kGapBetweenPopups);
    } else {
        activate();
    }
}

void UniversalUI::OnPopupClose(Ref<UniversalPopup> popup) {
    // A forced popup reports its close too, but must not advance the queue while the current one
    // still holds the screen.
    if (popup != _currentPopup) return;
    // Cleared before the next request, which would otherwise find the place taken and go back into
    // the queue.
    _currentPopup = {};
    if (_popupQueue.empty()) return;

    Request next = std::move(_popupQueue.front());
    _popupQueue.pop_front();
    if (next.popup) RequestShowPopup(next.popup, true, std::move(next.additionalData));
}

void UniversalUI::ShowCurrencyBox(bool show, bool canDirectToShop) {
    // This one test covers both references, so a scene that wires `currencyBox` must wire
    // `coinBox` as well.
    if (!currencyBox) return;
    currencyBox->SetActive(show);
    coinBox->SetCanDirectToShop(canDirectToShop);
}

void UniversalUI::Fields(FieldTable& table) {
    table.AddOptional("currencyBox", currencyBox);
    table.AddOptional("coinBox", coinBox);
    ENGINE_FIELDS(table, lifeLostWarningPopup, addMoreLivesPopup, settingsPanel, addMoreBoosterPopup, miniShopPanel,
                  rateBox, challengeUnlockPopup, removeAds2SalePack, starterSalePack);
}

}  // namespace Corvane::Quarrow::Scripts::UI
