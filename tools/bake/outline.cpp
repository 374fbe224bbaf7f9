/*
 * Turns descriptions of flat areas into closed loops, and loops into triangles. Read and ReadOne
 * call each other down nested descriptions, working in Clipper's whole-number units, and
 * ReadOutline brings the finished area back to metres. The closing union in Read leaves outer
 * loops counter-clockwise and holes clockwise, and Inset relies on this to tell which side is
 * inside. Triangulate hands the loops to the GLU tessellator and collects the corners that it
 * gives back.
 */
#include "bake/outline.h"

#include <GL/glu.h>
#include <clipper.hpp>

#include <algorithm>
#include <cmath>
#include <deque>
#include <numbers>

#include "runtime/core/expansion.h"

namespace varnel::bake {
namespace {

using ClipperLib::IntPoint;
using ClipperLib::Path;
using ClipperLib::Paths;

constexpr float kUnitsPerMetre = 1e6F;
// An outline is drawn by hand; a longer one is a model's export, which a site puts in its place.
constexpr size_t kMostPoints = 1000;

IntPoint ToUnits(vec2 point) {
    return {std::lround(point.x * kUnitsPerMetre), std::lround(point.y * kUnitsPerMetre)};
}

vec2 ToMetres(IntPoint point) {
    return vec2(point.X, point.Y) / kUnitsPerMetre;
}

Paths Combine(const Paths& a, const Paths& b, ClipperLib::ClipType operation) {
    ClipperLib::Clipper clipper;
    clipper.AddPaths(a, ClipperLib::ptSubject, true);
    clipper.AddPaths(b, ClipperLib::ptClip, true);
    Paths result;
    clipper.Execute(operation, result, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    return result;
}

// A distance above zero widens the area and one below zero shrinks it. The tolerance for arcs is
// 3% of the distance, so a rounded corner gets about as many points at any radius.
Paths Grow(const Paths& area, float distance, ClipperLib::JoinType corners) {
    ClipperLib::ClipperOffset offset(4, std::abs(distance) * kUnitsPerMetre * 0.03);
    offset.AddPaths(area, corners, ClipperLib::etClosedPolygon);
    Paths result;
    offset.Execute(result, distance * kUnitsPerMetre);
    return result;
}

Paths Read(const Node& description);

// Twice the area of the triangle, above zero when a, b, c turn counter-clockwise.
double Turn(vec2 a, vec2 b, vec2 c) {
    const glm::dvec2 ab = glm::dvec2(b) - glm::dvec2(a);
    const glm::dvec2 ac = glm::dvec2(c) - glm::dvec2(a);
    return ab.x * ac.y - ab.y * ac.x;
}

bool Cross(vec2 a, vec2 b, vec2 c, vec2 d) {
    return Turn(a, b, c) * Turn(a, b, d) < 0 && Turn(c, d, a) * Turn(c, d, b) < 0;
}

// A line that crosses itself has no inside; read as one, it would fill other areas than meant.
Path ReadPoints(const Node& points) {
    const std::vector<Node> items = points.Items();
    if (items.size() > kMostPoints)
        points.Fail("an outline has at most {} points, not {}", kMostPoints, items.size());
    std::vector<vec2> corners;
    std::ranges::transform(items, std::back_inserter(corners), &Node::Vec2);
    const size_t n = corners.size();
    for (size_t i = 0; i < n; ++i) {
        // Neighbouring edges share a corner and are skipped: j starts two further on, and for i =
        // 0 it stops before the last edge, which ends at corner 0. Four corners leave the pairs 0
        // with 2 and 1 with 3.
        for (size_t j = i + 2; j < n && (i > 0 || j + 1 < n); ++j) {
            if (Cross(corners[i], corners[i + 1], corners[j], corners[(j + 1) % n]))
                items[j].Fail("the outline crosses itself here");
        }
    }
    Path path;
    std::ranges::transform(corners, std::back_inserter(path), ToUnits);
    return path;
}

Paths ReadBase(const Node& node) {
    Path path;
    if (const Node* circle = node.Find("circle")) {
        const int sides = ReadSides(node, SidesFor(circle->Number()));
        for (int i = 0; i < sides; ++i) {
            const double angle = 2 * std::numbers::pi * i / sides;
            path.push_back(ToUnits(vec2(std::cos(angle), std::sin(angle)) * circle->Number()));
        }
    } else if (const Node* rect = node.Find("rect")) {
        const std::vector<Node> edges = rect->Items();
        if (edges.size() != 4) rect->Fail("expected [x0, z0, x1, z1]");
        for (const auto& [x, z] : {std::pair(0, 1), {2, 1}, {2, 3}, {0, 3}}) {
            path.push_back(ToUnits({edges[x].Number(), edges[z].Number()}));
        }
    } else if (const Node* points = node.Find("points")) {
        path = ReadPoints(*points);
    } else {
        return Read(node["of"]);
    }
    // The union turns a line drawn clockwise the other way round.
    return Combine({path}, {}, ClipperLib::ctUnion);
}

Paths ReadOne(const Node& node) {
    node.AllowOnly({"circle", "sides", "rect", "points", "of", "keep", "cut", "inset", "round",
                    "at", "turn", "row", "ring", "each"});
    // The steps below run in this order, whatever the order of the entries. As the cut precedes
    // the inset, holes grow while the outside shrinks: a 2 m square with a 1 m square hole and an
    // inset of 0.1 ends at 1.8 m and 1.2 m.
    Paths area = ReadBase(node);
    if (const Node* keep = node.Find("keep"))
        area = Combine(area, Read(*keep), ClipperLib::ctIntersection);
    if (const Node* cut = node.Find("cut"))
        area = Combine(area, Read(*cut), ClipperLib::ctDifference);
    if (const Node* inset = node.Find("inset"))
        area = Grow(area, -inset->Number(), ClipperLib::jtMiter);
    if (const Node* round = node.Find("round")) {
        // Shrinking and growing back rounds the outer corners, while the inner ones return sharp.
        // What is narrower than twice the radius vanishes, as a strip of 0.1 m does at a radius of
        // 0.06.
        area = Grow(Grow(area, -round->Number(), ClipperLib::jtMiter), round->Number(),
                    ClipperLib::jtRound);
    }
    Paths copies;
    for (const Pose& pose : Placements(node)) {
        for (Path path : area) {
            for (IntPoint& point : path) {
                const vec3 moved = pose * vec3(ToMetres(point).x, 0, ToMetres(point).y);
                point = ToUnits({moved.x, moved.z});
            }
            copies.push_back(std::move(path));
        }
    }
    return copies;
}

Paths Read(const Node& description) {
    Paths all;
    for (const Node& item : description.Items())
        std::ranges::move(ReadOne(item), std::back_inserter(all));
    return Combine(all, {}, ClipperLib::ctUnion);
}

struct Tessellation {
    // GLU keeps the addresses of these points until the polygon ends, and a deque does not move
    // its elements when it grows at the end.
    std::deque<glm::dvec3> points;
    std::vector<vec2> corners;
};

template <class Function>
void SetCallback(GLUtesselator* tessellator, GLenum which, Function* function) {
    gluTessCallback(tessellator, which, reinterpret_cast<void (*)()>(function));
}

}  // namespace

Outline ReadOutline(const Node& description) {
    Paths paths = Read(description);
    // Drops points within 20 micrometres of a neighbour or of the line through their neighbours,
    // which can leave a loop with too few points to enclose anything.
    ClipperLib::CleanPolygons(paths, 20);
    Outline outline;
    for (const Path& path : paths) {
        if (path.size() >= 3)
            std::ranges::transform(path, std::back_inserter(outline.emplace_back()), ToMetres);
    }
    if (outline.empty()) description.Fail("nothing is left of this outline");
    return outline;
}

bool Contains(const Outline& outline, vec2 point) {
    bool inside = false;
    for (const Loop& loop : outline) {
        Path path;
        std::ranges::transform(loop, std::back_inserter(path), ToUnits);
        // Each loop around the point flips the answer, so a point in a hole flips twice and is
        // outside. A point on a line counts as within that loop.
        inside ^= ClipperLib::PointInPolygon(ToUnits(point), path) != 0;
    }
    return inside;
}

std::vector<vec2> Triangulate(const Outline& outline) {
    Tessellation result;
    GLUtesselator* tessellator = gluNewTess();
    SetCallback(
        tessellator, GLU_TESS_VERTEX_DATA,
        +[](glm::dvec3* point, Tessellation* to) { to->corners.emplace_back(*point); });
    // Asking for edge flags makes it give plain triangles, and no fans or strips.
    SetCallback(
        tessellator, GLU_TESS_EDGE_FLAG, +[](GLboolean) {});
    SetCallback(
        tessellator, GLU_TESS_COMBINE_DATA,
        +[](double* at, void**, float*, void** made, Tessellation* to) {
            *made = &to->points.emplace_back(at[0], at[1], 0);
        });
    // With the normal along +Z, the triangles come out counter-clockwise in the plane.
    gluTessNormal(tessellator, 0, 0, 1);
    gluTessBeginPolygon(tessellator, &result);
    for (const Loop& loop : outline) {
        gluTessBeginContour(tessellator);
        for (const vec2& corner : loop) {
            glm::dvec3& point = result.points.emplace_back(corner, 0);
            gluTessVertex(tessellator, &point.x, &point);
        }
        gluTessEndContour(tessellator);
    }
    gluTessEndPolygon(tessellator);
    gluDeleteTess(tessellator);
    return result.corners;
}

Loop Inset(const Loop& loop, float distance) {
    const auto inward = [](vec2 from, vec2 to) {
        // Neighbouring points must differ, as an edge of no length has no direction to normalize.
        return glm::normalize(vec2(from.y - to.y, to.x - from.x));
    };
    Loop inset;
    for (size_t i = 0; i < loop.size(); ++i) {
        const vec2 a = inward(loop[(i + loop.size() - 1) % loop.size()], loop[i]);
        const vec2 b = inward(loop[i], loop[(i + 1) % loop.size()]);
        // Moves both edges at the corner by the distance: at (1, 0) of a unit square, a = (0, 1)
        // and b = (-1, 0), so 0.1 gives (0.9, 0.1). The lower bound of 0.3 keeps a very sharp
        // corner from shooting far away.
        inset.push_back(loop[i] + (a + b) * distance / std::max(1 + glm::dot(a, b), 0.3F));
    }
    return inset;
}

// Gives a multiple of four from 12 to 96: a radius of 0.25 m makes 17 * 0.5 = 8.5, cut to 8, and
// so 32 sides.
int SidesFor(float radius) {
    // Clamped before it becomes a whole number, so that no radius can overflow it.
    return static_cast<int>(
        std::clamp(4 * std::floor(17 * std::sqrt(std::max(radius, 0.0F))), 12.0F, 96.0F));
}

int ReadSides(const Node& node, int fallback) {
    const int sides = node.Integer("sides", fallback);
    if (sides < 3 || sides > kMostSides) node["sides"].Fail("sides are from 3 to {}", kMostSides);
    return sides;
}

}  // namespace varnel::bake
