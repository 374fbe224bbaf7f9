#pragma once

#include <array>
#include <optional>
#include <vector>

#include "runtime/render/mesh_renderer.h"

namespace varnel {

using Triangle = std::array<vec3, 3>;

/// The solid surfaces of what a renderer shows, in the world, each face moved inward by a margin,
/// or by a quarter of a thinner piece's thickness. Two such solids that cross each other passed
/// through each other by more than the margins, while parts that merely rest on each other stay
/// apart. Ghosts and stains are left out, since they only tint what is there.
struct Solid {
    explicit Solid(const MeshRenderer& renderer, float margin);

    bool empty() const { return triangles.empty(); }

    std::vector<Triangle> triangles;
    Bounds bounds;
};

/// The corners of every surface that a renderer draws, ghosts and stains too, in the world.
std::vector<vec3> DrawnPoints(const MeshRenderer& renderer);

/// A point where the surfaces cross, if they do. A ring round a part, a nut on its stud or a vessel
/// round its work crosses nothing, so hollow things need no exception; a part wholly buried in
/// another is not found.
std::optional<vec3> Crossing(const Solid& a, const Solid& b);

}  // namespace varnel
