/*
 * Turns the description of a model into pieces made of triangles. InlineUses comes first and
 * replaces references by the shapes that they name, as BuildModel does not resolve them. Build and
 * BuildUnplaced call each other down the tree of parts: the inner one gathers solids and parts in
 * the shape's own space and morphs them, and the outer one places, scales and mirrors copies of
 * the result. Material and bevel go down the tree by value, so a part's own choice does not reach
 * its siblings. Numbers are checked before building and positions after it.
 */
#include "bake/shapes.h"

#include <cmath>

#include "bake/outline.h"
#include "bake/solids.h"
#include "runtime/core/arithmetic.h"
#include "runtime/core/content.h"
#include "runtime/core/expansion.h"
#include "runtime/scene/field_readers.h"

namespace varnel::bake {
namespace {

constexpr int kDeepest = 48;
constexpr int kMostMorphs = 16;
// No part is a kilometre long; past this, lengths overflow what the outlines and normals hold.
constexpr float kReach = 1000;

// Every length, place and angle of a shape. A scale may be large, as it may undo a small one, and
// counts have bounds of their own.
void CheckNumbers(const Node& node) {
    if (node.key == "scale" || node.key == "sides" || node.key == "count") return;
    if (node.IsScalar()) {
        if (const auto value = Evaluate(node.text); value && std::abs(*value) > kReach)
            node.Fail("'{}' passes the bound of {} for a length or an angle", node.text, kReach);
    }
    for (const Node& child : node.children) CheckNumbers(child);
}

bool WithinReach(const Vertex& vertex) {
    for (int i = 0; i < 3; ++i) {
        // Written so that NaN, which fails every comparison, is out of reach too.
        if (!(std::abs(vertex.position[i]) <= kReach) || !std::isfinite(vertex.normal[i]))
            return false;
    }
    return true;
}

// Scales that multiply each other can still carry a model out of reach.
void CheckBuilt(const Node& description, const std::vector<Piece>& pieces) {
    for (const Piece& piece : pieces) {
        for (const Patch& patch : piece.mesh) {
            bool within = std::ranges::all_of(patch.vertices, WithinReach);
            for (const auto& morph : patch.morphs)
                within &= std::ranges::all_of(morph, WithinReach);
            if (!within) description.Fail("this model passes the bound of {} m", kReach);
        }
    }
}

const Node& Definition(const Node& use) {
    // Splits at the last slash, so `a/b/c` is shape `c` of file `a/b`. Without a slash, `slash +
    // 1` wraps round to 0 and the whole text is the shape's name.
    const size_t slash = use.Text().rfind('/');
    const std::string file = slash == std::string::npos
                                 ? std::filesystem::path(*use.file).stem().string()
                                 : use.text.substr(0, slash);
    const Node* definition =
        Content::Get().Document("shapes/" + file, &use).Find(use.text.substr(slash + 1));
    if (!definition) use.Fail("there is no shape '{}'", use.text);
    return *definition;
}

Node Inline(Node node, int depth) {
    // The depth counts every level of nodes, not only uses, so plain nesting past 48 levels fails
    // as well. Without a bound, a shape that uses itself would never end.
    if (depth > kDeepest) node.Fail("a shape uses itself");
    if (const Node* use = node.IsMap() ? node.Find("use") : nullptr) {
        const Node& definition = Definition(*use);
        Node body = Expand(definition, node);
        body.key = "parts";
        // Expand has been given the whole node by now. The parameters go, so that building does
        // not take them for keys of the shape, while the other entries stay and act on the inlined
        // body.
        std::erase_if(node.children, [&](const Node& entry) {
            return entry.key == "use" || HasParameter(definition, entry.key);
        });
        node.children.push_back(std::move(body));
    }
    // This also walks the body just added, which may hold uses of its own.
    for (Node& child : node.children) child = Inline(std::move(child), depth + 1);
    return node;
}

// A shape's own scale. One of zero flattens it into a model without a volume.
vec3 ScaleOf(const Node& shape) {
    const vec3 scale = shape.Vec3("scale", vec3(1));
    if (glm::any(glm::equal(scale, vec3(0)))) shape["scale"].Fail("a scale may not be zero");
    return scale;
}

mat4 Matrix(const Node& node) {
    return ReadPose(node).Matrix(node.Vec3("scale", vec3(1)));
}

void AddMorph(Mesh& mesh, const Node& morph) {
    morph.AllowOnly({"target", "at", "turn", "scale"});
    const int target = morph.Integer("target", 0);
    if (target < 0 || target >= kMostMorphs)
        morph.Fail("a morph target is from 0 to {}", kMostMorphs - 1);
    for (Patch& patch : mesh) {
        // Targets skipped over stay empty: target 2 on a patch without morphs makes three lists,
        // the first two empty.
        patch.morphs.resize(std::max<size_t>(patch.morphs.size(), target + 1));
        auto& morphed = patch.morphs[target];
        // A second entry for the same target carries on from the first, and a parent's entry from
        // its part's.
        morphed = Moved(morphed.empty() ? patch.vertices : morphed, Matrix(morph));
    }
}

void AddCopy(Mesh& to, const Mesh& mesh, const mat4& matrix) {
    for (const Patch& patch : mesh) to.emplace_back(patch).Transform(matrix);
}

// What a shape takes over from the one that it is a part of.
struct Inherited {
    std::string material = "steel";
    std::optional<float> bevel;
};

Mesh Build(const Node& shape, Inherited inherited);

Mesh BuildUnplaced(const Node& shape, Inherited inherited) {
    if (const Node* material = shape.Find("material")) {
        inherited.material = material->Text();
        if (!Content::Get().Document("materials").Find(inherited.material)) {
            material->Fail("there is no material '{}'", inherited.material);
        }
    }
    if (const Node* bevel = shape.Find("bevel")) inherited.bevel = bevel->Number();
    Mesh mesh;
    for (const Node& entry : shape.Entries()) {
        constexpr std::array kModifiers{"material", "bevel", "scale",  "mirror",
                                        "within",   "morph", "moving", "keys"};
        if (IsPlacementKey(entry.key) || std::ranges::count(kModifiers, entry.key) > 0) continue;
        if (entry.key == "parts") {
            for (const Node& part : entry.Items()) AddCopy(mesh, Build(part, inherited), mat4(1));
        } else if (auto solid = MakeSolid(entry, inherited.bevel)) {
            mesh.emplace_back(std::move(*solid)).material = inherited.material;
        } else {
            entry.Fail("unknown key '{}'", entry.key);
        }
    }
    // Morphs come after the loop, as they act on the patches that the mesh holds by then.
    if (const Node* morphs = shape.Find("morph")) {
        for (const Node& morph : morphs->Items()) AddMorph(mesh, morph);
    }
    return mesh;
}

Mesh Build(const Node& shape, Inherited inherited) {
    const Mesh one = BuildUnplaced(shape, std::move(inherited));
    const Node* within = shape.Find("within");
    const Outline allowed = within ? ReadOutline(*within) : Outline();
    const vec3 scale = ScaleOf(shape);
    Mesh mesh;
    for (const Pose& pose : Placements(shape)) {
        // Only the origin of a copy is tested, so its solids may reach over the outline's edge.
        if (within && !Contains(allowed, {pose.position.x, pose.position.z})) continue;
        AddCopy(mesh, one, pose.Matrix(scale));
    }
    if (const Node* mirrors = shape.Find("mirror")) {
        for (const Node& axis : mirrors->Items()) {
            vec3 flip(1);
            flip[ReadChoice(axis, EnumNames(X))] = -1;
            // AddCopy appends to the very mesh that it would be walking, hence the copy. Each axis
            // doubles what is there, earlier mirrors included, so two axes give four of
            // everything.
            AddCopy(mesh, Mesh(mesh), Pose().Matrix(flip));
        }
    }
    return mesh;
}

Piece BuildMoving(const Node& shape) {
    // The rest pose is kept beside the mesh and not applied to it, which is why this calls
    // BuildUnplaced and not Build.
    Piece piece{shape.key, ReadPose(shape), BuildUnplaced(shape, {})};
    for (const Node& animation : shape["keys"].Entries()) {
        auto& keys = piece.animations.emplace_back(animation.key, std::vector<Key>()).second;
        for (const Node& key : animation.Items()) {
            key.AllowOnly({"time", "at", "turn", "scale"});
            const float time = key["time"].Number();
            if (!keys.empty() && time <= keys.back().time)
                key.Fail("keys must be in the order of their times");
            // A key's pose is relative to the rest pose and is stored combined with it.
            keys.push_back({time, piece.rest * ReadPose(key), key.Vec3("scale", vec3(1))});
        }
    }
    return piece;
}

}  // namespace

Node InlineUses(const Node& description) {
    return Inline(description, 0);
}

std::vector<Piece> BuildModel(const Node& description) {
    CheckNumbers(description);
    std::vector<Piece> pieces{{description.key, {}, Build(description, {})}};
    if (const Node* moving = description.Find("moving")) {
        for (const Node& shape : moving->Entries()) pieces.push_back(BuildMoving(shape));
    }
    // A model may consist of moving pieces alone, so the still one may be empty when there are
    // others.
    if (pieces.size() == 1 && pieces[0].mesh.empty()) description.Fail("this shape has no solids");
    CheckBuilt(description, pieces);
    return pieces;
}

}  // namespace varnel::bake
