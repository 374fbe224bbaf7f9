#pragma once

#include <vector>

#include "runtime/core/node.h"

namespace varnel::bake {

/// A closed line: counter-clockwise round an area, clockwise round a hole.
using Loop = std::vector<vec2>;
using Outline = std::vector<Loop>;

/// A flat area, from a description or a list of them to be joined. Its two coordinates stand for X
/// and Z where it is placed or copied.
///   circle: radius (with sides) | rect: [x0, z0, x1, z1] | points: [[x, z], ...] | of: outline
///   keep: outline, cut: outline, inset: distance, round: radius of the outer corners
Outline ReadOutline(const Node& description);

bool Contains(const Outline& outline, vec2 point);

/// The corners of counter-clockwise triangles that fill the area.
std::vector<vec2> Triangulate(const Outline& outline);

/// The loop with each edge moved into the area, and as many points as before.
Loop Inset(const Loop& loop, float distance);

/// The most sides that a round solid may have: far more than any needs to look round.
constexpr int kMostSides = 256;

/// The sides that a circle needs to look round.
int SidesFor(float radius);
/// The entry `sides` of a round solid, or the fallback when it has none.
int ReadSides(const Node& node, int fallback);

}  // namespace varnel::bake
