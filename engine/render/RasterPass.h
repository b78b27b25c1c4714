#pragma once

#include <functional>
#include <string_view>

#include "engine/render/gpu/Device.h"

namespace engine::render {

/// One step of an extra pass, which draws into one target. A fault in it is logged under its names and stays local.
struct RasterPass {
    std::string_view name;
    /// The name under which its draws are counted.
    std::string_view sampler;
    std::string_view targetName;
    Device::Target target;

    void Run(const std::function<void()>& draw) const;

    /// The draw calls that the passes of that sampler have made in this run.
    static int DrawCallsOf(std::string_view sampler);
};

}  // namespace engine::render
