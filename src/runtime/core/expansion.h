#pragma once

#include <string_view>
#include <vector>

#include "runtime/core/node.h"

// What keeps scene and shape files short: templates with parameters, and rings and rows of copies.
namespace varnel {

/// The body of `definition` with each `$name` or `${name}` replaced by that key of `arguments`, or
/// else by its default under the definition's `params`. What the definition itself wrote is marked
/// with `scope`.
Node Expand(const Node& definition, const Node& arguments, int scope = 0);

/// Whether `definition` has a parameter of that name.
bool HasParameter(const Node& definition, std::string_view name);

/// How far from its centre anything in a scene may lie, in metres, and how far a turn or a size
/// may reach. Past it, positions lose their centimetres and sums overflow.
constexpr float kWorldReach = 10'000;

/// A position, turn, step or size of a scene, which must lie within the world.
vec3 ReadWorldVector(const Node& value);

/// The pose given by the keys `at` and `turn`.
Pose ReadPose(const Node& node);

/// Whether `key` is one of those that `Placements` reads.
bool IsPlacementKey(std::string_view key);

/// Where the copies of `node` stand: its `at` and `turn`, repeated by each of these keys in the
/// order in which they are written.
///   row:  {count, step: [x, y, z], centered: false}, or a list of rows for a grid
///   ring: {count, from: 0, step: 360 / count}, in degrees about Y
///   each: a list of positions, or of {at, turn}
std::vector<Pose> Placements(const Node& node);

}  // namespace varnel
