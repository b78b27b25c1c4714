#pragma once

#include <string>

#include "engine/image/Bitmap.h"
#include "platform/desktop/GlSurface.h"

namespace testing {

/// A context to draw the bare engine's scene with. It ends the run when it goes.
class Studio {
public:
    explicit Studio(engine::Vec2i size);
    Studio(const Studio&) = delete;
    Studio& operator=(const Studio&) = delete;
    ~Studio();

    engine::Bitmap Picture() const;

private:
    platform::desktop::GlSurface _surface;
};

/// Writes `<name>.png` into the folder that the environment variable QUARROW_SHOTS names, if it is set.
void KeepShot(const engine::Bitmap& picture, const std::string& name);

}  // namespace testing
