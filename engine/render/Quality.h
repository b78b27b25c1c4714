#pragma once

#include <span>
#include <string_view>

/// The named graphics quality levels, lowest first. They differ in how edges are smoothed.
namespace engine::render::Quality {

std::span<const std::string_view> Names();

/// An index into `Names`; "High" until it is set.
int Level();

/// Takes effect with the next frame. An index out of range is clamped.
void SetLevel(int level);

/// How many samples a pixel of a camera's picture takes at this level, where the device draws them cheaply.
int SampleCount();

}  // namespace engine::render::Quality
