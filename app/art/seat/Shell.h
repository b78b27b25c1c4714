#pragma once

#include <vector>

#include "app/art/kit/Modelling.h"
#include "app/art/seat/Footprint.h"

namespace app::art {

/// A surface that follows the edge of any footprint without a seam. It is laid from quarter cells of four kinds, so all
/// shapes together take four draws.
class Shell {
public:
    /// Whether the inside of the cross-section's last point is covered by a level face.
    enum class Middle { Open, Closed };

    /// The cross-section's offsets count outward from the footprint's edge, so most are negative, down to -0.6.
    Shell(const render::Profile& profile, Middle middle);

    std::vector<MeshPart> Over(const Footprint& footprint) const;

    /// The share of one cell, about that cell's own centre.
    std::vector<MeshPart> OverCell(const Footprint& footprint, Vec2i cell) const;

private:
    // Each covers x and z from 0 to 1, with the cell's centre at 0.
    MeshPtr _outerCorner;
    MeshPtr _innerCorner;
    MeshPtr _edge;  // the outside is at +z
    MeshPtr _inside;
};

}  // namespace app::art
