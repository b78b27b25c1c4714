#pragma once

#include <vector>

#include "app/art/kit/Modelling.h"
#include "app/art/seat/Footprint.h"

namespace app::art {

inline constexpr float kRimHeight = 0.55f;

/// A disc with the colour's emblem on the middle of every outer cell edge, `inset` in from it.
void AddRimEmblems(std::vector<MeshPart>& parts, const Footprint& footprint, float inset, float height);

/// A large, dim emblem on the bottom of the pit in every cell.
void AddPitEmblems(std::vector<MeshPart>& parts, const Footprint& footprint, float height, Color floor);

/// One shutter for each cell, just under `height`. They are open: scaling their z to 1 closes them.
std::vector<Ref<SceneObject>> AddCaps(SceneObject& parent, const Footprint& footprint, float height);

}  // namespace app::art
