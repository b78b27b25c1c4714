#include "platform/desktop/Services.h"

#include "engine/FrameLoop.h"
#include "platform/AppInfo.h"
#include "platform/desktop/CurlWeb.h"
#include "platform/desktop/SqlitePrefs.h"
#include "platform/desktop/standins/AnalyticsStandIn.h"
#include "platform/desktop/standins/AttributionStandIn.h"
#include "platform/desktop/standins/HapticsStandIn.h"
#include "platform/desktop/standins/NotificationsStandIn.h"
#include "platform/desktop/standins/StandIns.h"
#include "platform/desktop/standins/StoreReviewStandIn.h"
#include "platform/desktop/standins/StoreStandIn.h"
#include "platform/desktop/standins/ads/AdMediationStandIn.h"

namespace platform::desktop {

void InstallServices(const DataFolder& folder, bool allowNetwork) {
    AppInfo::Install();
    Prefs::Install<SqlitePrefs>(folder.PrefsFile());
    Web::Install<CurlWeb>(allowNetwork);

    StandIns::Install(folder);
    AdMediation::Install<AdMediationStandIn>();
    AnalyticsService::Install<AnalyticsStandIn>(RemoteConfigService::Install<RemoteConfigStandIn>());
    AttributionService::Install<AttributionStandIn>();
    Notifications::Install<NotificationsStandIn>();
    Haptics::Install<HapticsStandIn>();
    Store::Install<StoreStandIn>();
    StoreReview::Install<StoreReviewStandIn>();
}

void RunFrameWithServices(float realSeconds) {
    Web::Get().Poll();
    StandIns::Get().Update(realSeconds);
    FrameLoop::RunFrame(realSeconds);
    // Coming last, this gathers the preferences changed during the frame into one transaction;
    // without a change it costs one flag test.
    Prefs::Get().Save();
}

}  // namespace platform::desktop
