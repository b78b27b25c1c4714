#pragma once

#include <functional>
#include <string>

#include "engine/core/Owner.h"
#include "engine/render/View.h"
#include "engine/render/gpu/Device.h"

namespace engine::render {

class Camera;

/// Where in the frame an added pass runs: the first three once for each camera, the overlay once after them all.
enum class PassEvent { BeforeOpaques, AfterOpaques, AfterTransparents, Overlay };

/// Draws the frame: every camera, then the overlay. A run uses at most one context, which must be current for all
/// calls but `AddPass` and `Stats`.
namespace Renderer {

/// Adds a pass for the rest of the run. Passes of one event run by rising `order`, and else as they were added.
void AddPass(PassEvent event, std::function<void(const View&)> pass, int order = 0);

/// The same for as long as `owner` lasts.
void AddPass(Owner owner, PassEvent event, std::function<void(const View&)> pass, int order = 0);

void DrawFrame(Vec2i windowSize);

/// Draws one camera at once, outside the frame, into its target texture. Throws when it has none.
void DrawCamera(Camera& camera);

/// Waits until the device has really drawn everything, for those who time it.
void Finish();

/// The frame just drawn, before it is presented. It is opaque.
Bitmap ReadFrame();

/// The counts of the frame last drawn.
FrameStats Stats();

std::string GpuName();

}  // namespace Renderer
}  // namespace engine::render
