#pragma once

#include "contentgen/levels/output/LevelFiles.h"
#include "tests/driver/Finger.h"

namespace testing {

/// Makes one move of a recorded solution.
inline void PlayRecorded(Finger finger, const contentgen::levels::RecordedDrag& drag) {
    Finger::Path path;
    for (const std::vector<int>& corner : drag.path) path.emplace_back(corner.at(0), corner.at(1));
    finger.Drag(drag.seat, path, drag.hold);
}

}  // namespace testing
