/*
 * Makes one patch of triangles for each solid that a description names, with MakeSolid choosing
 * the maker by the entry's key. Boxes and plates push an outline along an axis through Extrude,
 * while cylinders, lathes, toruses and spheres turn a profile about Y through Revolve. A tube lays
 * its own rings along a path, and a sheet is just two triangles. Apart from the sheet, each
 * gathers its faces first and smooths them afterwards, since smoothing needs the flat normals of
 * all the triangles that meet at a point.
 */
#include "bake/solids.h"

#include <algorithm>
#include <cmath>

#include "bake/outline.h"
#include "runtime/scene/field_readers.h"

namespace varnel::bake {
namespace {

// Twelve sides shade as round; a hexagon and a bevel keep their edges.
constexpr float kCrease = 33;
// The cosine of the turn at which a path is taken to double back on itself.
constexpr float kStraightBack = -0.9999F;
constexpr float kWholeTurn = 360;

float DefaultBevel(float thinnest) {
    // A fifth of the thinnest side, until that reaches the limit of 4 mm at 2 cm; a side of 0.01 m
    // gives 0.002.
    return std::min(0.004F, thinnest * 0.2F);
}

template <class Place>
void AddFace(Patch& patch, const Outline& outline, bool reversed, Place place) {
    const std::vector<vec2> corners = Triangulate(outline);
    const auto at = [&](size_t i) { return Vertex{place(corners[i]), {}, corners[i]}; };
    for (size_t i = 0; i + 2 < corners.size(); i += 3) {
        patch.AddTriangle(at(i), at(reversed ? i + 2 : i + 1), at(reversed ? i + 1 : i + 2));
    }
}

// The outline in XY, from z = 0 to the thickness.
Patch Extrude(const Outline& outline, float thickness, float bevel) {
    Patch patch;
    Outline face;
    for (const Loop& loop : outline) {
        const Loop& inner = face.emplace_back(Inset(loop, bevel));
        const auto row = [](const Loop& points, float z) {
            std::vector<vec3> closed;
            for (size_t i = 0; i <= points.size(); ++i)
                closed.emplace_back(points[i % points.size()], z);
            return closed;
        };
        // The first and last strips are the bevels. With a bevel of zero they have no height, and
        // AddTriangle drops their triangles.
        patch.AddGrid(
            {row(inner, 0), row(loop, bevel), row(loop, thickness - bevel), row(inner, thickness)});
    }
    // The grain runs along whichever is longer, the edge or the thickness.
    Bounds bounds;
    for (const Vertex& vertex : patch.vertices) bounds.Include(vertex.position);
    if (thickness > std::max(bounds.size().x, bounds.size().y)) {
        for (Vertex& vertex : patch.vertices) std::swap(vertex.uv.x, vertex.uv.y);
    }
    AddFace(patch, face, true, [](vec2 p) { return vec3(p, 0); });
    AddFace(patch, face, false, [&](vec2 p) { return vec3(p, thickness); });
    patch.Smooth(kCrease);
    return patch;
}

Patch Along(Axis axis, Patch patch, float length) {
    const vec4 x(1, 0, 0, 0);
    const vec4 y(0, 1, 0, 0);
    const vec4 z(0, 0, 1, 0);
    const vec4 w(0, 0, 0, 1);
    // The columns say where the patch's X, Y, Z and origin go. Along Y, the outline's second
    // coordinate becomes Z and the solid stands on y = 0; along X or Z it is centred. The matrices
    // for X and Y are mirrors, which Transform makes up for by turning the triangles round.
    patch.Transform(axis == Y   ? mat4(x, z, y, w)
                    : axis == X ? mat4(z, y, x, w - x * length / 2.0F)
                                : mat4(x, y, z, w - z * length / 2.0F));
    return patch;
}

Patch Plate(const Node& node, std::optional<float> bevel) {
    node.AllowOnly({"outline", "thickness", "along"});
    const float thickness = node["thickness"].Number();
    if (thickness <= 0) node.Fail("a thickness must be above zero");
    const Node* along = node.Find("along");
    return Along(along ? static_cast<Axis>(ReadChoice(*along, EnumNames(Y))) : Y,
                 Extrude(ReadOutline(node["outline"]), thickness,
                         bevel.value_or(DefaultBevel(thickness) / 2)),
                 thickness);
}

Patch Box(const Node& node, std::optional<float> given) {
    const vec3 size = node.Vec3();
    const float thinnest = std::min({size.x, size.y, size.z});
    if (thinnest <= 0) node.Fail("a size must be above zero");
    const float b = given.value_or(DefaultBevel(thinnest));
    const Axis axis = size.x >= std::max(size.y, size.z) ? X : size.y > size.z ? Y : Z;
    const vec2 h = (axis == X   ? vec2(size.z, size.y)
                    : axis == Y ? vec2(size.x, size.z)
                                : vec2(size)) /
                   2.0F;
    // A rectangle with its corners cut off by b, counter-clockwise, so that the edges along the
    // extrusion are bevelled too.
    Loop loop{{h.x, b - h.y},  {h.x, h.y - b},  {h.x - b, h.y},  {b - h.x, h.y},
              {-h.x, h.y - b}, {-h.x, b - h.y}, {b - h.x, -h.y}, {h.x - b, -h.y}};
    // Without a bevel the eight points would fall together in pairs, and Inset finds no direction
    // in an edge of no length.
    if (b == 0) loop = {{h.x, -h.y}, h, {-h.x, h.y}, -h};
    Patch patch = Along(axis, Extrude({loop}, size[axis], b), size[axis]);
    // Along leaves only the Y extrusion standing on zero, so only that one needs centring.
    if (axis == Y) patch.Transform(Pose{-kUp * size.y / 2.0F}.Matrix());
    return patch;
}

// The profile is (radius, height) points, with the outside on their right.
Patch Revolve(const Loop& profile, const Node& node, float crease = kCrease) {
    const float from = node.IsMap() ? node.Number("from", 0) : 0;
    // Without `to`, the sweep is a whole turn from wherever it starts: from 90, the end is 450.
    const float sweep = (node.IsMap() ? node.Number("to", from + kWholeTurn) : kWholeTurn) - from;
    const int round = SidesFor(std::ranges::max(profile, {}, [](vec2 p) { return p.x; }).x);
    const int sides = node.IsMap() ? ReadSides(node, round) : round;
    if (profile.size() < 2 || sweep <= 0) node.Fail("this sweeps no surface");
    if (sweep > kWholeTurn) node.Fail("a sweep is at most {} degrees", kWholeTurn);
    // Keeps the sides about as wide in a part of a turn: 12 sides over 100 degrees make 3.33, so 4
    // steps. The 0.01 stops a rounding error from adding a step when a whole number comes out
    // slightly too high.
    const int steps =
        std::max(1, static_cast<int>(std::ceil(static_cast<float>(sides) * sweep / 360 - 0.01F)));
    const auto at = [&](vec2 point, int step) {
        return Euler({0, from + sweep * static_cast<float>(step) / static_cast<float>(steps), 0}) *
               vec3(point, 0);
    };
    std::vector<std::vector<vec3>> rows;
    for (const vec2& point : profile) {
        auto& row = rows.emplace_back();
        // There is one point more than steps: on a whole turn the last falls on the first and
        // closes the surface.
        for (int step = 0; step <= steps; ++step) row.push_back(at(point, step));
    }
    Patch patch;
    patch.AddGrid(rows);
    // Level faces take their texture from above, so that it does not fan out from the axis.
    for (Vertex& vertex : patch.vertices) {
        // This must precede Smooth, which can tilt the normals that tell a level face.
        if (std::abs(vertex.normal.y) > 0.9999F) vertex.uv = {vertex.position.x, vertex.position.z};
    }
    // A part of a turn is open at both ends, so the profile fills each, facing away from the
    // sweep. Two points enclose no area to fill.
    if (sweep < 360 && profile.size() > 2) {
        AddFace(patch, {profile}, false, [&](vec2 p) { return at(p, 0); });
        AddFace(patch, {profile}, true, [&](vec2 p) { return at(p, steps); });
    }
    patch.Smooth(crease);
    return patch;
}

Loop Arc(vec2 center, float radius, float from, float to, int steps) {
    Loop points;
    for (int i = 0; i <= steps; ++i) {
        const float angle =
            glm::radians(glm::mix(from, to, static_cast<float>(i) / static_cast<float>(steps)));
        points.push_back(center + radius * vec2(std::cos(angle), std::sin(angle)));
    }
    return points;
}

Patch Lathe(const Node& node) {
    node.AllowOnly({"profile", "sides", "from", "to"});
    Loop profile;
    for (const Node& point : node["profile"].Items()) {
        // Past the axis, the surface would turn through itself.
        if (profile.emplace_back(point.Vec2()).x < 0) point.Fail("a radius may not be below zero");
    }
    // Revolve takes the largest radius before it counts the points, so an empty profile has to
    // stop here.
    if (profile.empty()) node.Fail("a profile needs points");
    return Revolve(profile, node);
}

Patch Cylinder(const Node& node, std::optional<float> bevel) {
    node.AllowOnly({"radius", "height", "inner", "sides", "from", "to"});
    const float r = node["radius"].Number();
    const float h = node["height"].Number();
    const float inner = node.Number("inner", 0);
    if (h <= 0 || inner < 0 || inner >= r) node.Fail("this cylinder has no volume");
    const float b = bevel.value_or(DefaultBevel(std::min(h, r - inner)));
    // The profile ends where it began, which adds the inner wall; with an inner radius of 0 that
    // wall has no area and drops out.
    return Revolve({{inner, 0}, {r - b, 0}, {r, b}, {r, h - b}, {r - b, h}, {inner, h}, {inner, 0}},
                   node);
}

Patch Torus(const Node& node) {
    node.AllowOnly({"radius", "thickness", "sides", "from", "to"});
    const float radius = node["radius"].Number();
    const float tube = node["thickness"].Number() / 2;
    // A tube wider than the ring would pass through the axis, and through itself.
    if (!(tube > 0 && tube <= radius))
        node.Fail("a torus has a thickness above zero and at most twice its radius");
    // The eight sides of a thin tube turn by 45 degrees each, which takes a crease of 50 to shade
    // as round.
    return Revolve(Arc({radius, 0}, tube, 0, 360, tube < 0.02F ? 8 : 16), node, 50);
}

Patch Sphere(const Node& node) {
    const float radius = node.Number();
    if (!(radius > 0)) node.Fail("a radius must be above zero");
    // Half a circle from pole to pole takes half the sides: a radius of 0.25 m has 32, so 16
    // steps.
    return Revolve(Arc({}, radius, -90, 90, SidesFor(radius) / 2), node);
}

std::vector<vec3> RoundCorners(const std::vector<vec3>& path, float bend) {
    constexpr int kSteps = 5;
    std::vector rounded{path.front()};
    for (size_t i = 1; i + 1 < path.size(); ++i) {
        const auto toward = [&](vec3 next) {
            // Stopping short of the middle keeps the curves at both ends of a leg apart: a bend of
            // 0.6 on a leg of 1 m is cut to 0.49.
            return MoveTowards(path[i], next, std::min(bend, glm::distance(path[i], next) * 0.49F));
        };
        // Without a bend the corner is added once, as equal points in a row would leave Tube
        // without a direction.
        for (int step = 0; step <= (bend > 0 ? kSteps : 0); ++step) {
            const float t = static_cast<float>(step) / kSteps;
            // Mixing twice by the same t draws a quadratic curve that leaves one leg and joins the
            // other along their directions.
            rounded.push_back(glm::mix(glm::mix(toward(path[i - 1]), path[i], t),
                                       glm::mix(path[i], toward(path[i + 1]), t), t));
        }
    }
    rounded.push_back(path.back());
    return rounded;
}

Patch Tube(const Node& node) {
    node.AllowOnly({"path", "radius", "bend", "sides"});
    const std::vector<Node> points = node["path"].Items();
    std::vector<vec3> path;
    for (const Node& point : points) path.push_back(point.Vec3());
    if (path.size() < 2 || std::ranges::adjacent_find(path) != path.end())
        node.Fail("a path needs two or more different points");
    // A corner that doubles back has no direction between its two legs to set the tube's round.
    for (size_t i = 1; i + 1 < path.size(); ++i) {
        const float turn =
            glm::dot(glm::normalize(path[i] - path[i - 1]), glm::normalize(path[i + 1] - path[i]));
        if (turn < kStraightBack) points[i].Fail("the path turns straight back here");
    }
    path = RoundCorners(path, node.Number("bend", 0));
    const float radius = node["radius"].Number();
    const Loop circle = Arc({}, radius, 0, 360, ReadSides(node, radius < 0.02F ? 8 : 16));

    std::vector<std::vector<vec3>> rows;
    vec3 across = LookRotation(path[1] - path[0]) * kRight;
    for (size_t i = 0; i < path.size(); ++i) {
        const vec3 before = i > 0 ? glm::normalize(path[i] - path[i - 1]) : vec3(0);
        const vec3 after = i + 1 < path.size() ? glm::normalize(path[i + 1] - path[i]) : vec3(0);
        const vec3 along = glm::normalize(before + after);
        // Carries the last ring's direction on and removes only what lies along the path, so that
        // the rings do not twist against each other.
        across = glm::normalize(across - along * glm::dot(across, along));
        auto& row = rows.emplace_back();
        for (const vec2& p : circle)
            row.push_back(path[i] + across * p.x + glm::cross(along, across) * p.y);
    }
    // Rows of a single repeated point close both ends. Half of the triangles there have no area
    // and are dropped.
    rows.emplace(rows.begin(), circle.size(), path.front());
    rows.emplace_back(circle.size(), path.back());
    Patch patch;
    patch.AddGrid(rows);
    // The grid's second coordinate follows the path; the swap makes it the first, as on a long
    // extrusion.
    for (Vertex& vertex : patch.vertices) std::swap(vertex.uv.x, vertex.uv.y);
    patch.Smooth(62);
    return patch;
}

// One side only, facing up, with the whole of its texture on it once.
Patch Sheet(const Node& node) {
    const vec2 half = node.Vec2() / 2.0F;
    const auto at = [&](float u, float v) {
        return Vertex{{half.x * (2 * u - 1), 0, half.y * (2 * v - 1)}, {}, {u, v}};
    };
    Patch patch;
    // Seen from above with X to the right, Z runs downwards, so going along Z first turns
    // counter-clockwise.
    patch.AddTriangle(at(0, 0), at(0, 1), at(1, 1));
    patch.AddTriangle(at(0, 0), at(1, 1), at(1, 0));
    return patch;
}

}  // namespace

// An unknown key gives nothing, which lets the caller fail with the entry at hand.
std::optional<Patch> MakeSolid(const Node& entry, std::optional<float> bevel) {
    if (entry.key == "box") return Box(entry, bevel);
    if (entry.key == "plate") return Plate(entry, bevel);
    if (entry.key == "cylinder") return Cylinder(entry, bevel);
    if (entry.key == "lathe") return Lathe(entry);
    if (entry.key == "torus") return Torus(entry);
    if (entry.key == "sphere") return Sphere(entry);
    if (entry.key == "tube") return Tube(entry);
    if (entry.key == "sheet") return Sheet(entry);
    return std::nullopt;
}

}  // namespace varnel::bake
