/*
 * Runs an ad from load to dismissal, passing each step through the answer queue so that no event
 * is raised inside the caller's own call. A filled load makes the unit ready, and `Show` uses that
 * up whether the ad appears or fails. Since the queue keeps its order, `displayed` comes first,
 * then `rewardReceived` if the ad was watched, and `hidden` last.
 */
#include "platform/desktop/standins/ads/FullScreenAdsStandIn.h"

#include "engine/FrameLoop.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "platform/desktop/standins/ads/AdCard.h"
#include "platform/desktop/standins/ads/AdScript.h"

namespace platform::desktop {
namespace {

void NextFrameDo(std::function<void()> answer) {
    StandIns::Get().AnswerLater(0, std::move(answer));
}

// Must be called in pairs: `Display` covers the game and `Dismiss` uncovers it, or the game would
// stay held.
void SetGameCovered(bool isCovered) {
    Time::SetHeld(isCovered);
    FrameLoop::RaisePause(isCovered);
}

}  // namespace

void FullScreenAdsStandIn::Load(const std::string& adUnitId) {
    AdScript::Record("load", Format(), adUnitId);
    AdScript::AnswerLoad(adUnitId, *this, [this, adUnitId] {
        _readyUnits.insert(adUnitId);
        loaded.Raise(AdScript::InfoOf(adUnitId));
    });
}

void FullScreenAdsStandIn::Show(const std::string& adUnitId) {
    AdScript::Record("show", Format(), adUnitId);
    const AdInfo ad = AdScript::InfoOf(adUnitId);
    // The last test allows one card at a time across both formats, so an interstitial fails while
    // a rewarded ad is up.
    if (!IsReady(adUnitId) || AdScript::ShowFails(adUnitId) || Scenes::FindComponent<AdCard>()) {
        return NextFrameDo([this, ad] {
            _readyUnits.erase(ad.adUnitId);
            displayFailed.Raise({"Display failed", "The network could not show its ad"}, ad);
        });
    }

    const Ref<AdCard> card = AdCard::Open(_isRewarded);
    card->watched.Add(card, [this, ad] { NextFrameDo([this, ad] { rewardReceived.Raise({"reward", 1}, ad); }); });
    // Waiting a frame lets the card finish raising `closed` before `Dismiss` destroys it along
    // with that event.
    card->closed.Add(card, [this, ad, card] { NextFrameDo([this, ad, card] { Dismiss(ad, card); }); });
    NextFrameDo([this, ad] { Display(ad); });
}

void FullScreenAdsStandIn::Display(const AdInfo& ad) {
    _readyUnits.erase(ad.adUnitId);
    SetGameCovered(true);
    displayed.Raise(ad);
    revenuePaid.Raise(ad);
}

void FullScreenAdsStandIn::Dismiss(const AdInfo& ad, Ref<AdCard> card) {
    // The card goes at once and the game resumes before `hidden` is raised, so a listener may show
    // the next ad without meeting the old card.
    DestroyImmediately(card->Object());
    SetGameCovered(false);
    hidden.Raise(ad);
}

void FullScreenAdsStandIn::SetExtraParameter(const std::string& adUnitId, std::string_view key,
                                             std::string_view value) {
    AdScript::Record("setExtraParameter", Format(), adUnitId, {{"key", key}, {"value", value}});
}

}  // namespace platform::desktop
