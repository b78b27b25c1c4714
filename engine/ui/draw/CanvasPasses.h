#pragma once

namespace engine::ui {

/// Adds the drawing of screen and world canvases to the renderer's frame, once for the run.
void InstallCanvasPasses();

}  // namespace engine::ui
