/*
 * Builds loose triangle lists and reworks their normals. AddTriangle gives each corner its face's
 * own normal, AddGrid feeds it two triangles for each cell, and Smooth then replaces those flat
 * normals by blended ones, so it has to run after the last triangle is added. Transform sends the
 * vertices and every morph through Moved alike, which keeps a morph matched to the vertices by
 * index.
 */
#include "bake/mesh.h"

#include <glm/matrix.hpp>

#include <array>
#include <cmath>
#include <map>
#include <numeric>

namespace varnel::bake {
namespace {

constexpr float kThinnest = 1e-6F;

// The key counts hundredths of a millimetre, 0.25 m being 25000, so that tiny differences between
// computed corners round away.
std::array<long, 3> Rounded(vec3 point) {
    return {std::lround(point.x * 1e5F), std::lround(point.y * 1e5F), std::lround(point.z * 1e5F)};
}

}  // namespace

void Patch::AddTriangle(Vertex a, Vertex b, Vertex c) {
    const vec3 normal = glm::cross(b.position - a.position, c.position - a.position);
    const float longest =
        std::max(glm::distance(a.position, b.position), glm::distance(a.position, c.position));
    // The cross product is as long as base times height, so this drops triangles no higher than a
    // micrometre over that edge, and normalize gets no zero vector.
    if (glm::length(normal) <= kThinnest * longest) return;
    a.normal = b.normal = c.normal = glm::normalize(normal);
    vertices.insert(vertices.end(), {a, b, c});
}

void Patch::AddGrid(const std::vector<std::vector<vec3>>& rows) {
    // Each row and column takes its texture coordinate from the longest distance to the one before.
    std::vector<float> u(rows.front().size());
    std::vector<float> v(rows.size());
    for (size_t y = 0; y < v.size(); ++y) {
        for (size_t x = 0; x < u.size(); ++x) {
            if (x > 0) u[x] = std::max(u[x], glm::distance(rows[y][x], rows[y][x - 1]));
            if (y > 0) v[y] = std::max(v[y], glm::distance(rows[y][x], rows[y - 1][x]));
        }
    }
    std::partial_sum(u.begin(), u.end(), u.begin());
    std::partial_sum(v.begin(), v.end(), v.begin());
    const auto at = [&](size_t x, size_t y) { return Vertex{rows[y][x], {}, {u[x], v[y]}}; };
    for (size_t y = 1; y < v.size(); ++y) {
        for (size_t x = 1; x < u.size(); ++x) {
            AddTriangle(at(x - 1, y - 1), at(x, y - 1), at(x, y));
            AddTriangle(at(x - 1, y - 1), at(x, y), at(x - 1, y));
        }
    }
}

void Patch::Smooth(float crease) {
    // The normals that meet at each point, weighted by their triangles' angles there.
    std::map<std::array<long, 3>, std::vector<vec3>> meeting;
    for (size_t i = 0; i < vertices.size(); ++i) {
        const vec3 here = vertices[i].position;
        // For i = 4 the triangle starts at 3, and steps 1 and 2 reach vertices 5 and 3.
        const auto toward = [&](size_t step) {
            return vertices[i - i % 3 + (i + step) % 3].position - here;
        };
        meeting[Rounded(here)].push_back(vertices[i].normal *
                                         (AngleBetween(toward(1), toward(2)) + 1e-3F));
    }
    // The map holds copies, so normals already replaced here do not feed into later ones.
    for (Vertex& vertex : vertices) {
        vec3 sum(0);
        for (const vec3& normal : meeting[Rounded(vertex.position)]) {
            if (AngleBetween(normal, vertex.normal) < crease) sum += normal;
        }
        vertex.normal = glm::normalize(sum);
    }
}

void Patch::Transform(const mat4& matrix) {
    const auto apply = [&](std::vector<Vertex>& list) {
        list = Moved(std::move(list), matrix);
        // A mirror turns triangles inside out.
        if (glm::determinant(matrix) >= 0) return;
        for (size_t i = 0; i < list.size(); i += 3) std::swap(list[i], list[i + 1]);
    };
    apply(vertices);
    for (auto& morph : morphs) apply(morph);
}

std::vector<Vertex> Moved(std::vector<Vertex> vertices, const mat4& matrix) {
    const glm::mat3 linear(matrix);
    const bool flat = std::abs(glm::determinant(linear)) < 1e-12F;
    // The inverse transpose keeps normals upright on their faces under an uneven scale: doubling X
    // turns (1, 1, 0) towards (0.5, 1, 0). A flat matrix has no usable inverse, so there the
    // normals stay as they are.
    const glm::mat3 forNormals = flat ? glm::mat3(1) : glm::transpose(glm::inverse(linear));
    for (Vertex& vertex : vertices) {
        vertex.position = matrix * vec4(vertex.position, 1);
        vertex.normal = glm::normalize(forNormals * vertex.normal);
    }
    return vertices;
}

}  // namespace varnel::bake
