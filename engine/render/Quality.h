#pragma once

#include <span>
#include <string_view>

/// The named graphics quality levels, lowest first. They differ in how edges are smoothed.
namespace engine::render::Quality {

std::span<const std::string_view> Names();

/// For a project with other levels than the built-in four. The texts must outlast the run. `Level` stays as it is,
/// even past the end of the new list.
void SetNames(std::span<const std::string_view> names);

/// An index into `Names`; "High" until it is set.
int Level();

/// Takes effect with the next frame. An index out of range is clamped.
void SetLevel(int level);

/// How a camera's picture gets smooth edges at this level.
struct Smoothing {
    /// Above 1, so many samples are averaged for each pixel.
    int samples = 1;

    /// Blurs along the edges afterwards, where samples would be too dear.
    bool filters = false;
};

/// A renderer that runs on the processor filters below the highest level: samples would take it twice as long.
Smoothing EdgeSmoothing(bool isSoftwareRenderer);

}  // namespace engine::render::Quality
