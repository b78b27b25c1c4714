#pragma once

#include <map>
#include <string>
#include <string_view>

#include "sdk/ads/AdFormat.h"
#include "sdk/ads/waterfall/WaterfallType.h"

/// The floor table: what each ad unit must pay at least, in each waterfall. Its text has one row a line:
///
///     INTER_M, reference-unit, 0, 0, 0.5, 1, 2, 4, 8, 16
///
/// The tag begins with "INTER" or "REWARD"; one that ends in "_M" marks the format's reference row, by which a player's
/// waterfall is chosen. The floors are those of Default, Default1 and Wf1 to Wf6. What cannot be read is passed over.
namespace Kivra::Advertisement::Max::WaterfallManager {

/// One row, in the order of its columns.
using Floors = std::map<EWaterfallType, float>;

/// Reads the table from remote configuration, unless there is one already.
void InitFloor();
void Parse(std::string_view csvData);

/// 0 where the table has none.
double GetFloor(const std::string& adUnitId, EWaterfallType waterfallType);

/// The waterfall whose reference floor is nearest to `rev`. Throws for a format that is not full-screen.
EWaterfallType GetWaterFall(EAdFormat format, float rev);
/// The two default columns count only when there are no others, and the later column wins a tie.
EWaterfallType GetNearestWf(const Floors& floors, float rev);

/// For the debug console, which lists each column from its highest floor down.
void ForceRefreshSorting();
bool IsSortingWorking();
std::string GetDebugInfo();

}  // namespace Kivra::Advertisement::Max::WaterfallManager
