#pragma once

#include <map>
#include <string>

#include "sdk/core/services/IGlobalService.h"

namespace Kivra::Advertisement::Max {

class IAdEcpmProvider : public IGlobalService<IAdEcpmProvider> {
public:
    /// 0 for an unknown ad unit.
    virtual double GetEcpm(const std::string& adUnitId) const = 0;
};

/// The prices of the remote value "ad_unit_bidfloor_dictionary" at the time when it is made: one "id, price" a line.
class AdUnitEcpmDictionary final : public Entity, public IAdEcpmProvider {
public:
    AdUnitEcpmDictionary();

    double GetEcpm(const std::string& adUnitId) const override;

private:
    std::map<std::string, double> _adUnitFloorDictionary;
};

}  // namespace Kivra::Advertisement::Max
