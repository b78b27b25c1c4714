#include "platform/desktop/Services.h"

#include "platform/AppInfo.h"
#include "platform/desktop/CurlWeb.h"
#include "platform/desktop/SqlitePrefs.h"
#include "platform/desktop/standins/HapticsStandIn.h"
#include "platform/desktop/standins/StandIns.h"
#include "platform/desktop/standins/StoreReviewStandIn.h"

namespace platform::desktop {

void InstallServices(const DataFolder& folder, bool allowNetwork) {
    AppInfo::Install();
    Prefs::Install<SqlitePrefs>(folder.PrefsFile());
    Web::Install<CurlWeb>(allowNetwork);

    StandIns::Install(folder);
    Haptics::Install<HapticsStandIn>();
    StoreReview::Install<StoreReviewStandIn>();
}

void PollServices(double realSeconds) {
    Web::Get().Poll();
    StandIns::Get().Update(realSeconds);
}

}  // namespace platform::desktop
