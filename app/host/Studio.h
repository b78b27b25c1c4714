#pragma once

#include "engine/image/Bitmap.h"
#include "platform/desktop/GlSurface.h"

namespace app {

/// A context without a window, to draw the bare engine's scene with. It ends the run when it goes, because meshes and
/// shaders must go before their context does.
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

}  // namespace app
