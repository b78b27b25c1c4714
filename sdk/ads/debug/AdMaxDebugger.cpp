/*
 * Supplies the debug console with mediation actions and read-outs, gathered from the static
 * managers and the ad configuration. It keeps no state of its own.
 */
#include "sdk/ads/debug/AdMaxDebugger.h"

#include "sdk/ads/AdStatic.h"
#include "sdk/ads/debug/PanelAdMaxDebugger.h"
#include "sdk/ads/service/AdSettings.h"
#include "sdk/ads/waterfall/AdRevenueLoadedProvider.h"
#include "sdk/ads/waterfall/MaxSegmentManager.h"
#include "sdk/ads/waterfall/WaterfallManager.h"

namespace Kivra::Advertisement::Max {

// The entries hold functions, so nothing here runs until the console invokes one.
std::vector<DebuggerButton> AdMaxDebugger::Buttons() const {
    return {{"Show Debugger Panel", PanelAdMaxDebugger::Show},
            {"Show Max Debugger", [] { AdMediation::Get().ShowDebugger(); }},
            {"Force Refresh Waterfall Sorting", WaterfallManager::ForceRefreshSorting},
            {"Check Sorting Status", WaterfallManager::IsSortingWorking}};
}

// Each text is made during this call; fresh values need another call.
std::vector<DebuggerField> AdMaxDebugger::Fields() const {
    return {{"SDK Version", std::string(SdkVersionProvider::SdkVersion)},
            {"Segment Info", MaxSegmentManager::GetDebugInfo()},
            {"Ads Loaded Value Info", AdRevenueLoadedProvider::GetDebugInfo()},
            {"Waterfall Info", WaterfallManager::GetDebugInfo()}};
}

std::vector<DebuggerObjectField> AdMaxDebugger::ObjectFields() const {
    return {{"AdConfigMax", AdConfigMax::Instance()}};
}

}  // namespace Kivra::Advertisement::Max
