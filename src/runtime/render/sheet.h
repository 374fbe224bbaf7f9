#pragma once

#include <memory>
#include <vector>

#include "runtime/render/picture.h"
#include "runtime/scene/component.h"

namespace varnel {

/// One flat, unlit element of a `Sheet`. Rectangles are (left, bottom, right, top).
struct Quad {
    enum Kind { Box, Ring, Glyph, Image };

    vec4 rectangle{0};
    /// The part of the texture, for a glyph or an image.
    vec4 uv{0, 1, 1, 0};
    /// In linear light.
    vec4 color{1};
    /// Nothing is drawn outside this rectangle.
    vec4 clip{-1e6F, -1e6F, 1e6F, 1e6F};
    float kind = Box;
    /// A box's corner radius, or a ring's thickness.
    float radius = 0;
    /// The share that is drawn: of a box from the left, of a ring clockwise from the top.
    float fill = 1;
};

/// Quads in the order in which they are drawn, grouped by the texture that they need.
class QuadList {
public:
    /// Consecutive quads that are drawn in one go.
    struct Run {
        std::shared_ptr<const Texture> texture;
        size_t count = 0;
    };

    void Add(const Quad& quad, const std::shared_ptr<const Texture>& texture = nullptr);
    const std::vector<Quad>& quads() const { return quads_; }
    const std::vector<Run>& runs() const { return runs_; }

private:
    std::vector<Quad> quads_;
    std::vector<Run> runs_;
};

/// Flat drawing in its object's XY plane, seen from +Z.
class Sheet : public Listed<Sheet> {
public:
    /// Drawn over everything, even what stands in front of it.
    FIELD(bool, onTop, false);

    virtual void Paint(QuadList& quads) const = 0;
};

}  // namespace varnel
