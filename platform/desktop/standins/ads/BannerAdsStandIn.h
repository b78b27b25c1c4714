#pragma once

#include <map>

#include "engine/scene/SceneObject.h"
#include "platform/AdMediation.h"

namespace platform::desktop {

/// Shows each banner as a placeholder strip, which pays once when it is first seen.
class BannerAdsStandIn final : public BannerAds {
public:
    void Create(const std::string& adUnitId) override;
    void SetExtraParameter(const std::string& adUnitId, std::string_view key, std::string_view value) override;
    void Show(const std::string& adUnitId) override;
    void Hide(const std::string& adUnitId) override;
    void Destroy(const std::string& adUnitId) override;

private:
    struct Banner {
        bool isLoaded = false;
        bool isWanted = false;
        /// Made when it is first seen.
        Ref<SceneObject> strip;
    };

    void SetWanted(const std::string& adUnitId, bool isWanted);
    void Present(const std::string& adUnitId, Banner& banner);

    std::map<std::string, Banner> _banners;
};

}  // namespace platform::desktop
