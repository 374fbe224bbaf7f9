#pragma once

#include "runtime/core/math.h"

namespace varnel {

/// The edges of a view, as tangents of the angles from its axis. Left and down are negative.
struct FieldOfView {
    static FieldOfView Symmetric(float verticalDegrees, float aspect);
    /// The view that a flat screen of this size shows.
    static FieldOfView OfScreen(int width, int height);

    float left = -1;
    float right = 1;
    float down = -1;
    float up = 1;
};

/// An eye in the world.
struct View {
    mat4 ViewProjection() const;
    /// The ray through a point of the picture, from (0, 0) at its top left to (1, 1).
    Ray RayThrough(vec2 point) const;
    /// Where in the picture a point of the world shows; far outside it for one behind the eye.
    vec2 Project(vec3 point) const;

    Pose eye;
    FieldOfView field;
};

/// Whether any of a box may lie within the volume that `viewProjection` shows.
bool Intersects(const mat4& viewProjection, const Bounds& bounds);

}  // namespace varnel
