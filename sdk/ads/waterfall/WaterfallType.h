#pragma once

namespace Kivra::Advertisement::Max {

/// A variant of the mediation service's waterfalls, and a column of the floor table. `None` reads as `Default`.
enum class EWaterfallType { None, Default, Default1, Wf1 = 10, Wf2, Wf3, Wf4, Wf5, Wf6 };

}  // namespace Kivra::Advertisement::Max
