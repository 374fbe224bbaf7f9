#pragma once

#include <string>
#include <vector>

#include "bake/mesh.h"

namespace varnel::bake {

/// Where a moving piece is at one time of an animation.
struct Key {
    float time;
    Pose pose;
    vec3 scale;
};

/// A rigid piece of a model. The first of a model stands still.
struct Piece {
    std::string name;
    Pose rest;
    Mesh mesh;
    std::vector<std::pair<std::string, std::vector<Key>>> animations;
};

/// A description with every `use` in it replaced by the shape that it names, which is
/// `file/shape`, or just `shape` within the same file.
Node InlineUses(const Node& description);

/// Makes the triangles of a model whose uses have been inlined.
std::vector<Piece> BuildModel(const Node& description);

}  // namespace varnel::bake
