/*
 * Runs a drawing step on its target and adds the draw calls it made to the total of its sampler.
 */
#include "engine/render/RasterPass.h"

#include <map>
#include <string>

#include <fmt/format.h>

#include "engine/core/Guard.h"
#include "engine/core/PerRun.h"

namespace engine::render {
namespace {

PerRun<std::map<std::string, int>> drawCalls;

}  // namespace

void RasterPass::Run(const std::function<void()>& draw) const {
    // The device's counter covers other draws too, so only its growth during this step is counted.
    const int earlierCalls = Device::Stats().drawCalls;
    Device::SetTarget(target);
    Guarded(fmt::format("{} on {}", name, targetName), draw);
    (*drawCalls)[std::string(sampler)] += Device::Stats().drawCalls - earlierCalls;
}

int RasterPass::DrawCallsOf(std::string_view sampler) {
    // A sampler that has not run yet gets an entry of 0.
    return (*drawCalls)[std::string(sampler)];
}

}  // namespace engine::render
