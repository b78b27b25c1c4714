/*
 * Loads one format's ads in two layers. The default unit is loaded first and retried on failure;
 * once it is in, a delayed round tries the ladder from a high rung downwards. The end of a round
 * arms an optional timer for the next, and closing a shown ad restarts loading. Rounds rely on the
 * ladder being sorted by rising floor and on three flags that keep them from overlapping.
 */
#include "sdk/ads/bidfloor/AdUnitProviderBase.h"

#include <algorithm>

#include "engine/core/EnumName.h"
#include "sdk/ads/waterfall/MaxSegmentManager.h"
#include "sdk/core/host/KivraGo.h"
#include "sdk/core/logging/AdDebugger.h"

namespace Kivra::Advertisement::Max {
namespace {

constexpr float BIDFLOOR_CHECK_DELAY_SECONDS = 2;
constexpr float CLEAR_FLAG_BIDFLOOR_LOADING_DELAY = 600;

// Runs before Init changes anything, so a rejected configuration leaves the provider without units
// or timers.
void Validate(const std::optional<BFSuperAdUnitConfig>& config) {
    if (!config) {
        AdDebugger::LogError("[Provider] Config is null");
        throw std::invalid_argument("Configuration cannot be null");
    }
    if (config->DefaultId.empty()) {
        AdDebugger::LogError("[Provider] DefaultId is null or empty");
        throw std::invalid_argument("Default ad unit ID cannot be null or empty");
    }
}

}  // namespace

void AdUnitProviderBase::Init(const std::optional<BFSuperAdUnitConfig>& config) {
    Validate(config);
    _configuration = *config;
    _defaultAdUnit = CreateUnit(EnumName(Format()) + "Default", _configuration.DefaultId, 0);
    BuildLadder();

    // The units exist by now, because the load callback and the timer armed below both work on
    // them.
    StartOpportunity();
    StartAutoLoad([this] { TryLoadDefaultAd(); });
    _remainingAutoReloadCount = _configuration.AutoReloadConfig.ReloadCount;
    ArmAutoReload();
}

std::unique_ptr<AdUnit> AdUnitProviderBase::CreateUnit(std::string identifier, std::string adId,
                                                       double bidPrice) const {
    std::unique_ptr<AdUnit> unit = NewUnit();
    unit->SetIdentifier(std::move(identifier));
    unit->SetAdId(std::move(adId));
    unit->SetBidPrice(bidPrice);
    unit->Init();
    return unit;
}

// Floors are read here to sort the rungs and set their bid prices, which this class does not
// refresh later. Equal floors keep their configured order. Ids with floors 5 and 2 give names
// ending in Bidfloor0_2.00 and Bidfloor1_5.00; an empty id is skipped and uses up no number.
void AdUnitProviderBase::BuildLadder() {
    const auto floorOf = [this](const std::string& id) { return MaxSegmentManager::GetFloor(id, Format()); };
    std::vector<std::string> ids = _configuration.BidfloorIds;
    std::ranges::stable_sort(ids, {}, floorOf);

    for (const std::string& id : ids) {
        const std::string name =
            fmt::format("{}Bidfloor{}_{:.2f}", EnumName(Format()), _bidfloorAdUnits.size(), floorOf(id));
        if (id.empty()) {
            AdDebugger::LogError("Ad unit ID is null or empty for identifier: {}", name);
            continue;
        }
        _bidfloorAdUnits.push_back(CreateUnit(name, id, floorOf(id)));
        if (!_configuration.BidFloorAutoRetry) DisableAutoRetry(*_bidfloorAdUnits.back());
    }
}

void AdUnitProviderBase::DisableAutoRetry(const AdUnit& rung) {
    try {
        rung.Ads().SetExtraParameter(rung.AdId(), "disable_auto_retries", "true");
    } catch (const std::exception& error) {
        // The rung still works; the service merely keeps retrying it.
        AdDebugger::LogWarning([&] { return error.what(); });
    }
}

// The references point to units this provider owns, so they must not outlive it. Before Init the
// list is empty.
std::vector<Ref<AdUnit>> AdUnitProviderBase::AllIds() {
    if (!_defaultAdUnit) return {};
    std::vector<Ref<AdUnit>> units{_defaultAdUnit.get()};
    for (const auto& rung : _bidfloorAdUnits) units.emplace_back(*rung);
    return units;
}

void AdUnitProviderBase::TryLoadDefaultAd() {
    if (!_defaultAdUnit) return AdDebugger::LogError("[Default] DefaultAdUnit is null. Cannot proceed.");
    if (IsDefaultReady()) return;
    // The lambda takes any arguments, so it serves both as the load's failure callback and as a
    // plain call when loading is not permitted. A refused permission is thus asked again later.
    const auto retry = [this](const auto&... /*error*/) { RetryLater([this] { TryLoadDefaultAd(); }); };
    if (!CanLoad()) return retry();
    _defaultAdUnit->Load([this](const auto& /*ad*/) { OnDefaultLoaded(); }, retry);
}

// The round waits for the default ad because that ad's price decides which rungs are worth asking.
void AdUnitProviderBase::OnDefaultLoaded() {
    ResetRetries();
    KivraGo::Instance().InvokeDelay(this, [this] { TryLoadBidfloorAds(); }, BIDFLOOR_CHECK_DELAY_SECONDS);
    OpportunitySuccess();
}

void AdUnitProviderBase::TryLoadBidfloorAds() {
    if (_isBidfloorLoading || !_isBidfloorLoadingAllowed) return;
    if (ReadyRungCount() >= _configuration.AutoReloadConfig.MaxCacheCount) return;
    // The ladder rises, so the first rung that beats the default marks the start of all that do.
    const auto bottom =
        std::ranges::find_if(_bidfloorAdUnits, [this](const auto& rung) { return PaysMoreThanDefault(*rung); });
    if (bottom == _bidfloorAdUnits.end()) return;

    _isBidfloorLoading = true;
    _isBidfloorLoadingAllowed = false;
    _isBidfloorRoundInProgress = true;
    // EndRound leaves the previous round's timer running; without this cancel it could clear the
    // new round's flag too early.
    _clearFlagBidfloorLoadingRoutine.Cancel();
    _clearFlagBidfloorLoadingRoutine = KivraGo::Instance().InvokeDelay(
        this, [this] { _isBidfloorLoading = false; }, CLEAR_FLAG_BIDFLOOR_LOADING_DELAY);

    _currentBidfloorBottomIndex = static_cast<int>(bottom - _bidfloorAdUnits.begin());
    // With floors 1, 2, 4, 8, 16, 32, a default ad worth 3 and a load count of 3, the bottom is
    // index 2 and the round starts at index 2 + 3 - 1 = 4. It asks 16, then 8, then 4, and leaves
    // out 32. A count of 0 starts below the bottom, so LoadRung ends the round at once.
    const int height = std::clamp(LoadCount(), 0, static_cast<int>(_bidfloorAdUnits.end() - bottom));
    LoadRung(_currentBidfloorBottomIndex + height - 1);
}

// Each failure calls this again one rung lower, until the index passes the round's bottom. Every
// exit without a load must go through EndRound, or the flags would go on blocking new rounds.
void AdUnitProviderBase::LoadRung(int index) {
    if (!CanLoad() || index < _currentBidfloorBottomIndex) return EndRound();
    if (index >= std::ssize(_bidfloorAdUnits)) {
        AdDebugger::LogError("[Bidfloor] Invalid access: BidfloorAdUnits is null or index {} is out of bounds", index);
        return EndRound();
    }
    AdUnit& rung = *_bidfloorAdUnits[index];
    // The price is checked again because the default ad may have changed since the round began. A
    // rung that is already loading or ready ends the round, as those below it have no higher
    // floor.
    if (rung.IsLoading() || rung.IsReady() || !PaysMoreThanDefault(rung)) return EndRound();

    const auto onLoaded = [this](const auto& /*ad*/) {
        OpportunitySuccess();
        EndRound();
    };
    rung.Load(onLoaded, [this, index](const auto& /*error*/) { LoadRung(index - 1); });
}

void AdUnitProviderBase::EndRound() {
    _isBidfloorRoundInProgress = false;
    _isBidfloorLoadingAllowed = true;
    _isBidfloorLoading = false;
    ArmAutoReload();
}

// The old timer is cancelled first, so at most one is pending. A count of 0 stops the timed
// rounds, while a negative one never reaches 0, since AutoReload lowers only positive counts.
void AdUnitProviderBase::ArmAutoReload() {
    const BFSuperAutoReloadConfig& autoReload = _configuration.AutoReloadConfig;
    if (!autoReload.Enable || _remainingAutoReloadCount == 0) return;
    _autoReloadWaitingRoutine.Cancel();
    _autoReloadWaitingRoutine =
        KivraGo::Instance().InvokeDelay(this, [this] { AutoReload(); }, static_cast<float>(autoReload.ReloadInterval));
}

void AdUnitProviderBase::AutoReload() {
    if (_remainingAutoReloadCount > 0) --_remainingAutoReloadCount;
    // The running round arms the timer again when it ends.
    if (_isBidfloorRoundInProgress) return;
    _isBidfloorLoadingAllowed = true;
    TryLoadBidfloorAds();
}

// The caller's onClose runs before loading restarts. It may be empty, as it is for rewarded ads,
// which still need the restart.
bool AdUnitProviderBase::ShowBest(AdUnit::Action onClose, AdUnit::Action onReceive) {
    AdUnit* best = BestReadyUnit();
    if (!best) return false;
    const auto onClosed = [this, onClose = std::move(onClose)] {
        if (onClose) onClose();
        RestartLoading();
    };
    return ShowUnit(*best, onClosed, std::move(onReceive));
}

// A show refills the allowance of timed rounds and stops the pending timer; the end of the next
// round arms it again.
void AdUnitProviderBase::OpportunityShowSuccess() {
    _remainingAutoReloadCount = _configuration.AutoReloadConfig.ReloadCount;
    _autoReloadWaitingRoutine.Cancel();
    AdProviderBase::OpportunityShowSuccess();
}

// If the default ad was the one used up, it is loaded first and its success leads to a round. If a
// rung was shown and the default is still ready, a round can start directly.
void AdUnitProviderBase::RestartLoading() {
    _isBidfloorLoadingAllowed = true;
    IsDefaultReady() ? TryLoadBidfloorAds() : TryLoadDefaultAd();
}

AdUnit* AdUnitProviderBase::BestReadyUnit() const {
    AdUnit* best = IsDefaultReady() ? _defaultAdUnit.get() : nullptr;
    for (const auto& rung : _bidfloorAdUnits) {
        // Units compete by the price of the loaded ad, not by floor. The comparison is strict, so
        // a tie keeps the default, or else the lower rung.
        if (rung->IsReady() && (!best || rung->Ecpm() > best->Ecpm())) best = rung.get();
    }
    return best;
}

int AdUnitProviderBase::ReadyRungCount() const {
    return static_cast<int>(std::ranges::count_if(_bidfloorAdUnits, &AdUnit::IsReady));
}

// Without a ready default ad the bar is 0, so any rung with a positive floor qualifies, and one
// with a floor of 0 does not.
bool AdUnitProviderBase::PaysMoreThanDefault(const AdUnit& rung) const {
    return rung.BidPrice() > (IsDefaultReady() ? _defaultAdUnit->Ecpm() : 0);
}

}  // namespace Kivra::Advertisement::Max
