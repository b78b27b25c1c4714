/*
 * Tracks two facts for each banner, whether it has loaded and whether the game wants it seen, and
 * shows its strip only while both hold. `Create` and the load's answer change the first, `Show`
 * and `Hide` the second, and both ways end in `Present`. `Show` may therefore come before the load
 * is done.
 */
#include "platform/desktop/standins/ads/BannerAdsStandIn.h"

#include "platform/desktop/standins/ads/AdScript.h"
#include "platform/desktop/standins/ads/PlaceholderLook.h"

namespace platform::desktop {
namespace {

constexpr std::string_view kFormat = "banner";

}  // namespace

void BannerAdsStandIn::Create(const std::string& adUnitId) {
    AdScript::Record("createBanner", kFormat, adUnitId);
    // A second `Create` for the same unit keeps the banner's state, but still starts another load.
    _banners.try_emplace(adUnitId);
    AdScript::AnswerLoad(adUnitId, *this, [this, adUnitId] {
        // The banner is looked up again because `Destroy` may have removed it during the wait;
        // `loaded` is raised even then.
        if (const auto found = _banners.find(adUnitId); found != _banners.end()) {
            found->second.isLoaded = true;
            Present(adUnitId, found->second);
        }
        loaded.Raise(AdScript::InfoOf(adUnitId));
    });
}

void BannerAdsStandIn::SetExtraParameter(const std::string& adUnitId, std::string_view key, std::string_view value) {
    AdScript::Record("setExtraParameter", kFormat, adUnitId, {{"key", key}, {"value", value}});
}

void BannerAdsStandIn::Show(const std::string& adUnitId) {
    AdScript::Record("showBanner", kFormat, adUnitId);
    SetWanted(adUnitId, true);
}

void BannerAdsStandIn::Hide(const std::string& adUnitId) {
    AdScript::Record("hideBanner", kFormat, adUnitId);
    SetWanted(adUnitId, false);
}

void BannerAdsStandIn::Destroy(const std::string& adUnitId) {
    AdScript::Record("destroyBanner", kFormat, adUnitId);
    // The qualifier is needed, since the member `Destroy` hides the engine's function.
    if (const auto removed = _banners.extract(adUnitId)) engine::Destroy(removed.mapped().strip);
}

void BannerAdsStandIn::SetWanted(const std::string& adUnitId, bool isWanted) {
    const auto found = _banners.find(adUnitId);
    // A call for a unit that was not created, or was destroyed, is journaled but has no other
    // effect.
    if (found == _banners.end()) return;
    found->second.isWanted = isWanted;
    Present(adUnitId, found->second);
}

void BannerAdsStandIn::Present(const std::string& adUnitId, Banner& banner) {
    const bool isSeen = banner.isLoaded && banner.isWanted;
    // The strip doubles as the mark that the banner has paid: hiding and showing it again reuses
    // the strip and raises nothing. After `Destroy` and a new `Create` it pays again.
    if (isSeen && !banner.strip) {
        banner.strip = CreateBannerStrip();
        // Queued so that, when a load's answer leads here, `loaded` is raised before
        // `revenuePaid`.
        StandIns::Get().AnswerLater(0, [this, adUnitId] { revenuePaid.Raise(AdScript::InfoOf(adUnitId)); });
    }
    if (banner.strip) banner.strip->SetActive(isSeen);
}

}  // namespace platform::desktop
