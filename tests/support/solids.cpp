#include "support/solids.h"

#include <glm/ext/vector_double3.hpp>
#include <glm/mat3x3.hpp>

#include <algorithm>
#include <map>
#include <numeric>
#include <tuple>

namespace varnel {
namespace {

using glm::dvec3;

/// Below this a renderer draws nothing.
constexpr float kSmallestShown = 1e-4F;
/// How far apart in metres two corners that the models put at one place can end up, once placed in
/// the world in single precision, some 20 m from the origin.
constexpr double kRounding = 1e-5;

bool Shows(Shading shading) {
    return shading == Shading::Solid || shading == Shading::Glass;
}

Bounds BoundsOf(const Triangle& triangle) {
    Bounds bounds;
    for (const vec3& corner : triangle) bounds.Include(corner);
    return bounds;
}

bool Overlap(const Bounds& a, const Bounds& b) {
    return glm::all(glm::lessThanEqual(a.min, b.max)) && glm::all(glm::lessThanEqual(b.min, a.max));
}

/// Where a triangle meets a plane, as the two ends of a segment, given how far each corner lies
/// from the plane. False when the triangle lies on one side, or in the plane.
bool Cut(const Triangle& triangle, const std::array<double, 3>& distance, dvec3 direction,
         std::array<double, 2>& span, std::array<dvec3, 2>& ends) {
    int found = 0;
    const auto add = [&](dvec3 point) {
        const double along = glm::dot(point, direction);
        if (found == 0 || along < span[0]) span[0] = along, ends[0] = point;
        if (found == 0 || along > span[1]) span[1] = along, ends[1] = point;
        ++found;
    };
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3;
        if (distance[i] == 0) add(triangle[i]);
        if (distance[i] * distance[j] < 0) {
            const double t = distance[i] / (distance[i] - distance[j]);
            add(dvec3(triangle[i]) + (dvec3(triangle[j]) - dvec3(triangle[i])) * t);
        }
    }
    return found >= 2;
}

/// How far each corner of `triangle` lies from the plane of `other`, with distances that rounding
/// may have made taken as zero. False when all lie on one side.
bool Straddles(const Triangle& triangle, const Triangle& other, dvec3& normal,
               std::array<double, 3>& distance) {
    normal = glm::cross(dvec3(other[1]) - dvec3(other[0]), dvec3(other[2]) - dvec3(other[0]));
    const double length = glm::length(normal);
    if (length == 0) return false;
    normal /= length;
    bool above = false;
    bool below = false;
    for (int i = 0; i < 3; ++i) {
        distance[i] = glm::dot(normal, dvec3(triangle[i]) - dvec3(other[0]));
        if (std::abs(distance[i]) < kRounding) distance[i] = 0;
        above |= distance[i] > 0;
        below |= distance[i] < 0;
    }
    return above && below;
}

std::optional<vec3> Meet(const Triangle& a, const Triangle& b) {
    dvec3 normalA;
    dvec3 normalB;
    std::array<double, 3> fromA{};
    std::array<double, 3> fromB{};
    if (!Straddles(a, b, normalB, fromB) || !Straddles(b, a, normalA, fromA)) return {};
    const dvec3 direction = glm::cross(normalA, normalB);
    std::array<double, 2> spanA{};
    std::array<double, 2> spanB{};
    std::array<dvec3, 2> endsA{};
    std::array<dvec3, 2> endsB{};
    if (!Cut(a, fromB, direction, spanA, endsA) || !Cut(b, fromA, direction, spanB, endsB))
        return {};
    if (spanA[1] <= spanB[0] || spanB[1] <= spanA[0]) return {};
    const dvec3 first = spanA[0] > spanB[0] ? endsA[0] : endsB[0];
    const dvec3 last = spanA[1] < spanB[1] ? endsA[1] : endsB[1];
    return vec3((first + last) * 0.5);
}

/// The corners of a primitive as a renderer shows it, with its blend shapes.
std::vector<Vertex> Shown(const Primitive& primitive, const std::vector<float>& weights) {
    std::vector<Vertex> vertices = primitive.vertices;
    for (size_t target = 0; target < std::min(weights.size(), primitive.morphs.size()); ++target) {
        for (size_t i = 0; i < vertices.size(); ++i) {
            vertices[i].position += primitive.morphs[target][i].position * weights[target] / 100.0F;
            vertices[i].normal += primitive.morphs[target][i].normal * weights[target] / 100.0F;
        }
    }
    return vertices;
}

/// The corners of one primitive in the world, and which of them stand at one place.
struct Corners {
    Corners(std::vector<vec3> corners, const std::vector<uint32_t>& index);

    /// The place of each corner, and the piece that each place belongs to: places joined by
    /// triangles.
    std::vector<size_t> place;
    std::vector<size_t> piece;
    std::vector<vec3> at;
};

Corners::Corners(std::vector<vec3> corners, const std::vector<uint32_t>& index)
    : at(std::move(corners)) {
    std::map<std::tuple<long, long, long>, size_t> places;
    for (const vec3& corner : at) {
        const glm::dvec3 key = glm::round(glm::dvec3(corner) / kRounding);
        const auto found = places.try_emplace(
            {static_cast<long>(key.x), static_cast<long>(key.y), static_cast<long>(key.z)},
            places.size());
        place.push_back(found.first->second);
    }
    piece.resize(places.size());
    std::iota(piece.begin(), piece.end(), 0);
    const auto root = [this](size_t i) {
        while (piece[i] != i) i = piece[i] = piece[piece[i]];
        return i;
    };
    for (size_t k = 0; k + 2 < index.size(); k += 3) {
        piece[root(place[index[k + 1]])] = root(place[index[k]]);
        piece[root(place[index[k + 2]])] = root(place[index[k]]);
    }
    for (size_t i = 0; i < piece.size(); ++i) piece[i] = root(i);
}

/// How far a corner moves so that each face that meets there moves in by `depth`. At a knife edge,
/// where faces turn back on each other, no such move exists, and the corner moves straight in.
vec3 Inward(const std::vector<vec3>& faces, float depth) {
    vec3 sum(0);
    bool edge = false;
    for (const vec3& face : faces) {
        sum += face;
        for (const vec3& other : faces) edge |= glm::dot(face, other) < 0;
    }
    if (edge) return glm::length(sum) > 1e-3F ? glm::normalize(sum) * depth : vec3(0);
    vec3 move(0);
    for (int round = 0; round < 8; ++round) {
        for (const vec3& face : faces) move += face * std::max(0.0F, depth - glm::dot(face, move));
    }
    return glm::length(move) > 2 * depth ? glm::normalize(move) * 2.0F * depth : move;
}

/// How thin each piece is: its least extent across the faces that it has, of a few of them.
std::vector<float> Thickness(const Corners& corners, const std::vector<std::vector<vec3>>& inward) {
    std::map<size_t, std::vector<size_t>> pieces;
    for (size_t place = 0; place < inward.size(); ++place)
        pieces[corners.piece[place]].push_back(place);
    std::vector<vec3> at(inward.size());
    for (size_t i = 0; i < corners.at.size(); ++i) at[corners.place[i]] = corners.at[i];
    std::vector<float> thickness(inward.size(), kInfinity);
    for (const auto& [piece, places] : pieces) {
        const size_t step = std::max<size_t>(1, places.size() / 16);
        for (size_t i = 0; i < places.size(); i += step) {
            for (const vec3& face : inward[places[i]]) {
                float low = kInfinity;
                float high = -kInfinity;
                for (const size_t place : places) {
                    low = std::min(low, glm::dot(at[place], face));
                    high = std::max(high, glm::dot(at[place], face));
                }
                thickness[piece] = std::min(thickness[piece], high - low);
            }
        }
    }
    return thickness;
}

/// For each place, the directions in which the faces that meet there move in. An open end, such as
/// the cut end of a pipe, draws back along the surface too.
std::vector<std::vector<vec3>> InwardAt(const Corners& corners, const std::vector<uint32_t>& index,
                                        bool mirrored) {
    std::vector<std::vector<vec3>> inward(corners.piece.size());
    const auto add = [&inward](size_t place, vec3 direction) {
        std::vector<vec3>& faces = inward[place];
        if (std::ranges::none_of(faces, [&](vec3 f) { return glm::dot(f, direction) > 0.9999F; }))
            faces.push_back(direction);
    };
    std::map<std::pair<size_t, size_t>, std::pair<int, uint32_t>> edges;
    for (size_t k = 0; k + 2 < index.size(); k += 3) {
        const std::array<vec3, 3> at{corners.at[index[k]], corners.at[index[k + 1]],
                                     corners.at[index[k + 2]]};
        for (size_t side = 0; side < 3; ++side) {
            const auto ends = std::minmax(corners.place[index[k + side]],
                                          corners.place[index[k + (side + 1) % 3]]);
            auto& [count, opposite] = edges[ends];
            ++count;
            opposite = index[k + (side + 2) % 3];
        }
        // Seen from outside, the corners of a triangle wind counter-clockwise. A sliver says
        // nothing reliable about which way its surface faces.
        const vec3 normal = glm::cross(at[2] - at[0], at[1] - at[0]) * (mirrored ? -1.0F : 1.0F);
        const float longest = std::max({glm::distance(at[0], at[1]), glm::distance(at[0], at[2]),
                                        glm::distance(at[1], at[2])});
        if (glm::length(normal) <= 1e-3F * longest * longest) continue;
        for (size_t corner = k; corner < k + 3; ++corner)
            add(corners.place[index[corner]], glm::normalize(normal));
    }
    std::vector<vec3> placed(inward.size());
    for (size_t i = 0; i < corners.at.size(); ++i) placed[corners.place[i]] = corners.at[i];
    for (const auto& [ends, use] : edges) {
        if (use.first != 1) continue;
        const vec3 along = placed[ends.second] - placed[ends.first];
        const vec3 across = corners.at[use.second] - placed[ends.first];
        const vec3 in = across - along * glm::dot(across, along) / glm::dot(along, along);
        if (glm::length(in) < 1e-6F) continue;
        add(ends.first, glm::normalize(in));
        add(ends.second, glm::normalize(in));
    }
    return inward;
}

/// Moves every face of a primitive in by the margin, or by less in a thin piece, which would
/// otherwise turn inside out.
std::vector<vec3> MovedIn(const Corners& corners, const std::vector<uint32_t>& index, bool mirrored,
                          float margin) {
    const std::vector<std::vector<vec3>> inward = InwardAt(corners, index, mirrored);
    const std::vector<float> thickness = Thickness(corners, inward);
    std::vector<vec3> moves;
    for (size_t place = 0; place < inward.size(); ++place) {
        const float depth = std::min(margin, thickness[corners.piece[place]] / 4);
        moves.push_back(Inward(inward[place], depth));
    }
    std::vector<vec3> moved;
    for (size_t i = 0; i < corners.at.size(); ++i)
        moved.push_back(corners.at[i] + moves[corners.place[i]]);
    return moved;
}

/// The triangles of a solid that reach into a box.
std::vector<const Triangle*> Within(const Solid& solid, const Bounds& box) {
    std::vector<const Triangle*> found;
    for (const Triangle& triangle : solid.triangles) {
        if (Overlap(BoundsOf(triangle), box)) found.push_back(&triangle);
    }
    return found;
}

}  // namespace

Solid::Solid(const MeshRenderer& renderer, float margin) {
    if (glm::length(renderer.object().scale()) < kSmallestShown) return;
    const Material* material = renderer.shownMaterial();
    const Surface* replacement = material ? material->surface().get() : nullptr;
    const std::vector<ModelNode>& nodes = renderer.model->nodes;
    for (size_t i = 0; i < nodes.size(); ++i) {
        const mat4 matrix = renderer.object().matrix() * renderer.nodeMatrices()[i];
        const bool mirrored = glm::determinant(glm::mat3(matrix)) < 0;
        for (const Primitive* primitive : nodes[i].primitives) {
            if (!Shows((replacement ? replacement : &primitive->surface)->shading)) continue;
            const std::vector<Vertex> vertices = Shown(*primitive, renderer.blendShapes);
            const std::vector<uint32_t>& index = primitive->indices;
            std::vector<vec3> corners;
            corners.reserve(vertices.size());
            for (const Vertex& vertex : vertices)
                corners.emplace_back(matrix * vec4(vertex.position, 1));
            corners = MovedIn(Corners(std::move(corners), index), index, mirrored, margin);
            for (size_t k = 0; k + 2 < index.size(); k += 3) {
                triangles.push_back(
                    {corners[index[k]], corners[index[k + 1]], corners[index[k + 2]]});
                bounds.Include(BoundsOf(triangles.back()));
            }
        }
    }
}

std::vector<vec3> DrawnPoints(const MeshRenderer& renderer) {
    std::vector<vec3> points;
    if (glm::length(renderer.object().scale()) < kSmallestShown) return points;
    const std::vector<ModelNode>& nodes = renderer.model->nodes;
    for (size_t i = 0; i < nodes.size(); ++i) {
        const mat4 matrix = renderer.object().matrix() * renderer.nodeMatrices()[i];
        for (const Primitive* primitive : nodes[i].primitives) {
            for (const Vertex& vertex : Shown(*primitive, renderer.blendShapes))
                points.emplace_back(matrix * vec4(vertex.position, 1));
        }
    }
    return points;
}

std::optional<vec3> Crossing(const Solid& a, const Solid& b) {
    if (a.empty() || b.empty() || !Overlap(a.bounds, b.bounds)) return {};
    const Bounds shared{glm::max(a.bounds.min, b.bounds.min), glm::min(a.bounds.max, b.bounds.max)};
    const std::vector<const Triangle*> near = Within(b, shared);
    for (const Triangle* triangle : Within(a, shared)) {
        const Bounds box = BoundsOf(*triangle);
        for (const Triangle* other : near) {
            if (!Overlap(box, BoundsOf(*other))) continue;
            if (const std::optional<vec3> point = Meet(*triangle, *other)) return point;
        }
    }
    return {};
}

}  // namespace varnel
