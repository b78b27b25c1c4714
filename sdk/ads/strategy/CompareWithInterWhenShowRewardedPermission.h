#pragma once

#include "sdk/core/host/KivraGo.h"
#include "telemetry/firebase/RemoteConfigUtility.h"

namespace Kivra::Advertisement::Max {

/// The remote switch that lets an interstitial serve a rewarded request when it is worth more. It is read once.
class CompareWithInterWhenShowRewardedPermission final : public Entity {
public:
    static constexpr std::string_view RemoteConfigKey = "compare_with_inter_when_show_rewarded_permission";

    void Init() { KivraGo::SStartCoroutine(Read()); }
    bool CanCompare() const { return _canCompare; }

private:
    Task Read() {
        co_await RemoteConfigUtility::WaitForRemoteConfig();
        _canCompare = RemoteConfigUtility::GetRemoteConfigData(RemoteConfigKey, "0") == "1";
    }

    bool _canCompare = false;
};

}  // namespace Kivra::Advertisement::Max
