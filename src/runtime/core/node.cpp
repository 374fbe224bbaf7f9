/*
 * Parses YAML into a tree of Nodes that remember their file and line, then reads typed values out
 * of it on demand. Converter checks depth, size and repeated keys while loading; kinds and number
 * formats are checked only when a reader asks for them. The readers that take a name go through
 * Find, which treats a null entry as absent.
 */
#include "runtime/core/node.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <unordered_set>

#include "runtime/core/arithmetic.h"
#include "runtime/core/files.h"

namespace varnel {
namespace {

// Aliases can make a small file describe an endless tree.
constexpr int kDeepest = 64;
// An aliased value is copied out, and counted, at every place that uses it.
constexpr int kMostValues = 1'000'000;

class Converter {
public:
    // All nodes share one string for the file name, which lives as long as the last of them.
    explicit Converter(const std::string& fileName)
        : file_(std::make_shared<const std::string>(fileName)) {}

    Node Convert(const YAML::Node& source, int depth) {
        // Marks count lines from 0 and hold -1 when there is no position, so the result is at
        // least 1.
        Node node{.file = file_, .line = std::max(source.Mark().line + 1, 1)};
        if (depth > kDeepest) node.Fail("the file is nested over {} deep", kDeepest);
        // Both limits are tested before going into the children, so a runaway tree stops before it
        // exhausts stack or memory. A value of none of the kinds below stays Null.
        if (++count_ > kMostValues) node.Fail("the file holds over {} values", kMostValues);
        if (source.IsScalar()) {
            node.kind = Node::Kind::Scalar;
            node.text = source.Scalar();
        } else if (source.IsSequence()) {
            node.kind = Node::Kind::List;
            for (const auto& item : source) node.children.push_back(Convert(item, depth + 1));
        } else if (source.IsMap()) {
            node.kind = Node::Kind::Map;
            // Looked up apart from the entries, so that a map of many keys reads in linear time.
            std::unordered_set<std::string> keys;
            for (const auto& entry : source) {
                // The reference holds only until the next entry is added, since `children` may
                // then move.
                Node& added = AddEntry(node, entry.first, entry.second, depth);
                if (!keys.insert(added.key).second) added.Fail("'{}' is given twice", added.key);
            }
        }
        return node;
    }

private:
    Node& AddEntry(Node& map, const YAML::Node& key, const YAML::Node& value, int depth) {
        Node& entry = map.children.emplace_back(Convert(value, depth + 1));
        entry.key = key.Scalar();
        // Replaces the line of the value with that of its key, because a nested map or list often
        // starts further down.
        entry.line = key.Mark().line + 1;
        return entry;
    }

    std::shared_ptr<const std::string> file_;
    int count_ = 0;
};

template <class Vector>
Vector Numbers(const Node& node) {
    // One number fills every component: `2` reads as (2, 2, 2) in a vec3.
    if (node.IsScalar()) return Vector(node.Number());
    if (!node.IsList() || std::ssize(node.children) != Vector::length()) {
        node.Fail("expected a list of {} numbers", Vector::length());
    }
    Vector vector{};
    for (int i = 0; i < Vector::length(); ++i) vector[i] = node.children[i].Number();
    return vector;
}

}  // namespace

Node Node::Load(const std::filesystem::path& file) {
    return Parse(ReadFile(file), file.string());
}

Node Node::Parse(const std::string& text, const std::string& fileName) {
    try {
        return Converter(fileName).Convert(YAML::Load(text), 0);
    } catch (const YAML::Exception& failure) {
        throw Error("{}:{}: {}", fileName, failure.mark.line + 1, failure.msg);
    }
}

// Fails on a scalar or list, while a null node acts as an empty map. The pointer leads into
// `children` and lasts only as long as they stay unchanged.
const Node* Node::Find(std::string_view name) const {
    const auto found = std::ranges::find(Entries(), name, &Node::key);
    return found == children.end() || found->IsNull() ? nullptr : &*found;
}

const Node& Node::operator[](std::string_view name) const {
    const Node* entry = Find(name);
    if (!entry) Fail("'{}' is missing", name);
    return *entry;
}

const std::vector<Node>& Node::Entries() const {
    if (!IsMap() && !IsNull()) Fail("expected keys with values");
    return children;
}

// Returns copies of whole subtrees, so a pointer to an item must not outlive the returned vector.
std::vector<Node> Node::Items() const {
    return IsList() || IsNull() ? children : std::vector{*this};
}

void Node::AllowOnly(std::initializer_list<std::string_view> names) const {
    for (const Node& entry : Entries()) {
        if (std::ranges::count(names, entry.key) == 0) entry.Fail("unknown key '{}'", entry.key);
    }
}

const std::string& Node::Text() const {
    if (!IsScalar()) Fail("expected a single value");
    return text;
}

float Node::Number() const {
    const auto value = Evaluate(Text());
    if (!value) Fail("'{}' is not a number", text);
    return *value;
}

int Node::Integer() const {
    const float value = Number();
    // Floats hold every whole number up to 2^24, about 1.67e7, so below this limit none has been
    // rounded. Arithmetic with a whole result passes: `0.5 * 4` is 2.
    if (value != std::round(value) || std::abs(value) > 1e7F) {
        Fail("'{}' is not a whole number", text);
    }
    return static_cast<int>(value);
}

bool Node::Flag() const {
    // Text() comes first to reject lists and maps; after it `text` can be read directly. Other
    // spellings such as `yes` fail.
    if (Text() != "true" && text != "false") Fail("expected true or false, not '{}'", text);
    return text == "true";
}

vec2 Node::Vec2() const {
    return Numbers<vec2>(*this);
}

vec3 Node::Vec3() const {
    return Numbers<vec3>(*this);
}

Color Node::Rgba() const {
    // Six digits get an opaque alpha: `#ff8800` becomes `#ff8800ff`.
    const std::string digits = Text().size() == 7 ? text + "ff" : text;
    const char* end = digits.data() + digits.size();
    uint32_t bits = 0;
    // Exactly eight digits fit the 32 bits, so they cannot overflow. A character that is not
    // hexadecimal stops from_chars before `end`, which also fails.
    if (digits.size() != 9 || digits[0] != '#' ||
        std::from_chars(digits.data() + 1, end, bits, 16).ptr != end) {
        Fail("'{}' is not a colour such as \"#ff8800\"", text);
    }
    // Red is in the highest byte: ff8800ff splits into 255, 136, 0, 255 and gives about (1, 0.53,
    // 0, 1).
    return Color(bits >> 24, bits >> 16 & 255, bits >> 8 & 255, bits & 255) / 255.0F;
}

// The fallback stands in only for an absent or null entry; one of the wrong kind still fails.
float Node::Number(std::string_view name, float fallback) const {
    const Node* entry = Find(name);
    return entry ? entry->Number() : fallback;
}

int Node::Integer(std::string_view name, int fallback) const {
    const Node* entry = Find(name);
    return entry ? entry->Integer() : fallback;
}

bool Node::Flag(std::string_view name, bool fallback) const {
    const Node* entry = Find(name);
    return entry ? entry->Flag() : fallback;
}

vec3 Node::Vec3(std::string_view name, vec3 fallback) const {
    const Node* entry = Find(name);
    return entry ? entry->Vec3() : fallback;
}

}  // namespace varnel
