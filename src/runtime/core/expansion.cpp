/*
 * Turns a template and its arguments into a finished node tree, and the placement keys of a node
 * into the poses of its copies. Expand sets up a Substitution, which settles the parameter values
 * first and then rewrites the body recursively. Placements starts from a single pose and
 * multiplies it by one pattern after another through Repeat. Unusable values end in Fail, which
 * throws with the file and line of the node concerned.
 */
#include "runtime/core/expansion.h"

#include <algorithm>
#include <cctype>

#include "runtime/core/arithmetic.h"

namespace varnel {
namespace {

// Limits the count of one pattern and also the product of all patterns on a node.
constexpr int kMostCopies = 10'000;

// Unlike Node::Find, this also returns an entry whose value is null, so a parameter declared with
// nothing after its colon still counts as declared.
const Node* EntryOrNull(const Node* map, std::string_view name) {
    if (!map) return nullptr;
    const auto found = std::ranges::find(map->Entries(), name, &Node::key);
    return found == map->children.end() ? nullptr : &*found;
}

class Substitution {
public:
    // `values_` grows during the loop while Apply reads it, so a default that names a later
    // parameter fails as unknown.
    Substitution(const Node& definition, const Node& arguments, int scope) : scope_(scope) {
        const Node* parameters = definition.Find("params");
        if (!parameters) return;
        // A default may use the parameters declared before it.
        for (const Node& parameter : parameters->Entries()) {
            // Find passes over null values, so an argument written without a value counts as left
            // out and the default applies.
            const Node* given = arguments.IsMap() ? arguments.Find(parameter.key) : nullptr;
            if (!given && parameter.text == "required") {
                arguments.Fail("the parameter '{}' is missing", parameter.key);
            }
            // A given argument is copied as it stands: a `$` inside it is not replaced here, and
            // it keeps the file, line and scope of its writer. Its key already equals the
            // parameter's, since Find matched on it.
            values_.children.push_back(given ? *given : Apply(parameter));
        }
    }

    // Builds a new tree and leaves `source` untouched. A scalar may come back as a whole list or
    // map; the key is then set again, because that value arrives with the parameter's name as its
    // key.
    Node Apply(const Node& source) const {
        Node result = source.IsScalar() ? ApplyToScalar(source) : Shell(source);
        result.key = source.key;
        // A key is substituted only when it begins with `$`, and Text() makes it fail if the
        // result is a list or map.
        if (source.key.starts_with('$')) {
            Node name = Shell(source);
            name.text = source.key;
            result.key = ApplyToScalar(name).Text();
        }
        for (const Node& child : source.children) result.children.push_back(Apply(child));
        return result;
    }

private:
    // Keeps the template's file and line, so a later complaint about the value points at where it
    // was written.
    Node Shell(const Node& source) const {
        return {.kind = source.kind, .file = source.file, .line = source.line, .scope = scope_};
    }

    // Copies the text up to each `$`, then the value named after it. A doubled `$$` gives one
    // plain `$`, so `$$5` becomes `$5`.
    Node ApplyToScalar(const Node& source) const {
        Node result = Shell(source);
        std::string_view rest = source.text;
        for (size_t at = rest.find('$'); at != std::string_view::npos; at = rest.find('$')) {
            result.text += rest.substr(0, at);
            rest.remove_prefix(at + 1);
            if (rest.starts_with('$')) {
                result.text += '$';
                rest.remove_prefix(1);
                continue;
            }
            const std::string_view name = TakeName(rest);
            const Node* value = EntryOrNull(&values_, name);
            if (!value) source.Fail("unknown parameter '${}'", name);
            // A reference that makes up the whole text yields the value itself, which lets lists
            // and maps through with their own scope. Inside longer text the value must be a
            // scalar, or Text() below fails.
            if (result.text.empty() && rest.empty()) return *value;
            // Brackets keep `2 * $width` right when the width is itself a sum.
            const bool sum = value->Text().find(' ') != std::string::npos && Evaluate(value->text);
            // With a width of `1 + 2`, `2 * $width` becomes `2 * (1 + 2)`. Text with a space that
            // Evaluate gives no value for goes in without brackets.
            result.text += sum ? "(" + value->text + ")" : value->text;
        }
        result.text += rest;
        return result;
    }

    // Moves `rest` past the name and its braces: `{width}cm` returns `width` and leaves `cm`. The
    // result is a view into the source text, not a copy.
    static std::string_view TakeName(std::string_view& rest) {
        const bool braced = rest.starts_with('{');
        if (braced) rest.remove_prefix(1);
        const auto* const end = std::ranges::find_if_not(
            rest, [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; });
        const std::string_view name(rest.begin(), end);
        rest.remove_prefix(name.size());
        if (braced && rest.starts_with('}')) rest.remove_prefix(1);
        return name;
    }

    // Settled parameters in the order of their declaration, each under its own name.
    Node values_{.kind = Node::Kind::Map};
    int scope_;
};

// A missing count fails in operator[]; zero is allowed and gives no copies.
int Count(const Node& pattern) {
    const int count = pattern["count"].Integer();
    if (count < 0 || count > kMostCopies) pattern.Fail("a count is from 0 to {}", kMostCopies);
    return count;
}

std::vector<Pose> Row(const Node& row) {
    row.AllowOnly({"count", "step", "centered"});
    std::vector<Pose> poses(Count(row));
    const vec3 step = ReadWorldVector(row["step"]);
    // Four centred copies start at (1 - 4) / 2 = -1.5 and run through -0.5 and 0.5 to 1.5, so
    // their middle lies on the origin.
    float index = row.Flag("centered", false) ? (1 - static_cast<float>(poses.size())) / 2 : 0;
    for (Pose& pose : poses) pose.position = step * index++;
    return poses;
}

std::vector<Pose> Ring(const Node& ring) {
    ring.AllowOnly({"count", "from", "step"});
    std::vector<Pose> poses(Count(ring));
    // Six copies are 60 degrees apart, so the last stands at 300 and does not fall on the first.
    // With a count of zero the division gives infinity, which no pose uses.
    const float step = ring.Number("step", 360 / static_cast<float>(poses.size()));
    float index = 0;
    // Only the rotation is set. Repeat then swings the node's own `at` about the origin, and that
    // offset is the radius of the ring.
    for (Pose& pose : poses) pose.rotation = Euler({0, ring.Number("from", 0) + step * index++, 0});
    return poses;
}

std::vector<Pose> Each(const Node& list) {
    std::vector<Pose> poses;
    for (const Node& item : list.Items()) {
        if (item.IsMap()) item.AllowOnly({"at", "turn"});
        poses.push_back(item.IsMap() ? ReadPose(item) : Pose{ReadWorldVector(item)});
    }
    return poses;
}

// Each pattern pose becomes the frame of all copies made so far, so the order of keys matters: a
// row followed by a ring gives spokes, a ring followed by a row gives a line of rings. An empty
// pattern leaves no copies.
void Repeat(std::vector<Pose>& poses, const std::vector<Pose>& pattern, const Node& where) {
    // Checked before anything is built, so an excessive product costs no memory.
    if (poses.size() * pattern.size() > kMostCopies) where.Fail("over {} copies", kMostCopies);
    std::vector<Pose> repeated;
    for (const Pose& outer : pattern) {
        for (const Pose& inner : poses) repeated.push_back(outer * inner);
    }
    poses = std::move(repeated);
}

}  // namespace

Node Expand(const Node& definition, const Node& arguments, int scope) {
    Node body = definition;
    // Only the copy loses `params`; the Substitution below still reads them from `definition`.
    std::erase_if(body.children, [](const Node& entry) { return entry.key == "params"; });
    return Substitution(definition, arguments, scope).Apply(body);
}

bool HasParameter(const Node& definition, std::string_view name) {
    return EntryOrNull(definition.Find("params"), name) != nullptr;
}

// The bound holds for each component by itself, and a value of exactly kWorldReach passes.
vec3 ReadWorldVector(const Node& value) {
    const vec3 vector = value.Vec3();
    if (glm::any(glm::greaterThan(glm::abs(vector), vec3(kWorldReach))))
        value.Fail("this passes {}, the bound of a position, turn or size in a scene", kWorldReach);
    return vector;
}

Pose ReadPose(const Node& node) {
    const Node* at = node.Find("at");
    const Node* turn = node.Find("turn");
    return {at ? ReadWorldVector(*at) : vec3(0), Euler(turn ? ReadWorldVector(*turn) : vec3(0))};
}

// Must name the same keys as ReadPose and Placements read between them.
bool IsPlacementKey(std::string_view key) {
    return key == "at" || key == "turn" || key == "row" || key == "ring" || key == "each";
}

std::vector<Pose> Placements(const Node& node) {
    std::vector poses{ReadPose(node)};
    for (const Node& entry : node.Entries()) {
        // Without this, an `each` with no value would be an empty pattern and remove every copy.
        if (entry.IsNull()) continue;
        if (entry.key == "ring") Repeat(poses, Ring(entry), entry);
        if (entry.key == "each") Repeat(poses, Each(entry), entry);
        if (entry.key != "row") continue;
        // Rows multiply: one of 3 and one of 4 make a grid of 12. Items() lets a single row stand
        // without a list.
        for (const Node& row : entry.Items()) Repeat(poses, Row(row), row);
    }
    // Rows of copies can carry the last of them out of the world, though each step is inside it.
    for (const Pose& pose : poses) {
        // A row of 3 with a step of 6000 passes ReadWorldVector, yet its last copy stands at
        // 12000.
        if (glm::any(glm::greaterThan(glm::abs(pose.position), vec3(kWorldReach))))
            node.Fail("a copy passes {} m, the bound of a position in a scene", kWorldReach);
    }
    return poses;
}

}  // namespace varnel
