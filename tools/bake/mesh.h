#pragma once

#include <string>
#include <vector>

#include "runtime/render/model.h"

namespace varnel::bake {

/// Loose triangles of one material: every three vertices are one, counter-clockwise from outside.
/// Texture coordinates are in metres.
struct Patch {
    std::string material;
    std::vector<Vertex> vertices;
    /// For each morph target so far, the vertices at its full weight; empty where it moves none.
    std::vector<std::vector<Vertex>> morphs;

    /// Adds a triangle with its own normal, unless it has no area.
    void AddTriangle(Vertex a, Vertex b, Vertex c);
    /// Joins rows of equal length into a surface. Seen from outside, a row runs to the right and
    /// the next row lies above it.
    void AddGrid(const std::vector<std::vector<vec3>>& rows);
    /// Rounds the shading over every edge that is flatter than this, in degrees.
    void Smooth(float crease);
    void Transform(const mat4& matrix);
};

using Mesh = std::vector<Patch>;

/// The vertices moved by a matrix, with their order kept.
std::vector<Vertex> Moved(std::vector<Vertex> vertices, const mat4& matrix);

}  // namespace varnel::bake
