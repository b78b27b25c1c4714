#pragma once

/// The order in which the engine's systems run. The host owns the clock and the window, and draws after each frame.
namespace engine::FrameLoop {

/// Runs one frame that comes `realSeconds` after the last one.
void RunFrame(float realSeconds);

/// Tells the components that the application goes into the background or comes back from it. Pauses nest, as when
/// the window is minimised under a full-screen ad: only the outermost pair is told.
void RaisePause(bool isPaused);

/// Runs the components' quit steps.
void RaiseQuit();

/// Ends the run: destroys every object, ends all pending work and resets all per-run state.
void Shutdown();

}  // namespace engine::FrameLoop
