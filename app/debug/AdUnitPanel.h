#pragma once

namespace app {

/// Registers the template of the panel that lists the ad units.
void RegisterAdUnitPanel();

}  // namespace app
