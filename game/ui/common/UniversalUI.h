#pragma once

#include <deque>

#include "engine/scene/SceneObject.h"
#include "game/ui/common/UniversalPopup.h"

namespace Corvane::Quarrow::Scripts::UI {

class AddMoreBoosterPopup;
class AddMoreLives;
class CoinBox;
class FeatureUnlockPopup;
class LifeLostWarningPopup;
class MinishopPanel;
class RateBox;
class SalePack;
class SettingsPanel;

/// The overlay that all screens share: the currency bar, and the popups, of which one holds the screen while later
/// requests wait in order. A popup is never twice in the queue, nor both current and queued.
class UniversalUI final : public Component {
public:
    Ref<SceneObject> currencyBox;
    Ref<CoinBox> coinBox;
    Ref<LifeLostWarningPopup> lifeLostWarningPopup;
    Ref<AddMoreLives> addMoreLivesPopup;
    Ref<SettingsPanel> settingsPanel;
    Ref<AddMoreBoosterPopup> addMoreBoosterPopup;
    Ref<MinishopPanel> miniShopPanel;
    Ref<RateBox> rateBox;
    Ref<FeatureUnlockPopup> challengeUnlockPopup;
    Ref<SalePack> removeAds2SalePack;
    Ref<SalePack> starterSalePack;

    /// Ignored for a popup that is current or queued. With `force` it shows at once over the current one, and takes
    /// no place in the queue.
    void RequestShowPopup(Ref<UniversalPopup> popup, bool requireDelay = false, std::any additionalData = {},
                          bool force = false);
    void OnPopupClose(Ref<UniversalPopup> popup);

    void ShowCurrencyBox(bool show, bool canDirectToShop);

    void Fields(FieldTable& table) override;

private:
    struct Request {
        Ref<UniversalPopup> popup;
        std::any additionalData;
    };

    void Show(Request request, bool requireDelay);

    std::deque<Request> _popupQueue;
    Ref<UniversalPopup> _currentPopup;
};

}  // namespace Corvane::Quarrow::Scripts::UI
