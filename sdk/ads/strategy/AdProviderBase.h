#pragma once

#include "engine/tasks/Task.h"
#include "sdk/ads/strategy/IAdsUnitProvider.h"

namespace Kivra::Advertisement::Max {

/// The base of a loader, which keeps ads of one format ready and reports that format's opportunities.
class AdProviderBase : public Entity, public virtual IAdsUnitProvider {
public:
    virtual EAdFormat Format() const = 0;

protected:
    /// Opens the next opportunity, which succeeds at once when an ad is ready.
    void StartOpportunity() const;
    void OpportunitySuccess() const;

    /// Shows a unit's ad; either outcome opens the next opportunity.
    bool ShowUnit(AdUnit& unit, AdUnit::Action onClose, AdUnit::Action onReceive);
    virtual void OpportunityShowSuccess() { StartOpportunity(); }

    /// Calls `load` now, and then once a minute for good.
    void StartAutoLoad(AdUnit::Action load);
    /// Calls `load` after a wait that doubles with each failure in a row, from 2 s up to 64 s. Earlier waits go on.
    void RetryLater(AdUnit::Action load);
    void ResetRetries() { _retryCount = 0; }

private:
    bool IsOpportunitySuccess() const { return IsReady(); }
    void OpportunityShowFail(const std::optional<AdError>& error) const;
    Task AutoLoad(AdUnit::Action load);

    int _retryCount = 0;
};

}  // namespace Kivra::Advertisement::Max
