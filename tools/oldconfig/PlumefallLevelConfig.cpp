/*
 * Gives an elevator's queue in whichever of its two forms the caller needs, converting from the
 * other form only when the wanted one is empty.
 */
#include "tools/oldconfig/PlumefallLevelConfig.h"

namespace Corvane::Quarrow::Scripts {

std::vector<SettlerConfig> ElevatorConfig::GetNormalizedSettlers() const {
    if (!SettlerConfig.empty()) return SettlerConfig;
    // The qualifier is needed because the member `SettlerConfig` hides the type.
    std::vector<Scripts::SettlerConfig> settlers;
    for (int color : SettlerColorsList) settlers.push_back({.GridPos = GridPos, .ColorIndex = color});
    return settlers;
}

std::vector<int> ElevatorConfig::GetNormalizedSettlerColors() const {
    if (!SettlerColorsList.empty()) return SettlerColorsList;
    std::vector<int> colors;
    for (const auto& settler : SettlerConfig) colors.push_back(settler.ColorIndex);
    return colors;
}

}  // namespace Corvane::Quarrow::Scripts
