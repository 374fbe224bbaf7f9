#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/error.h"
#include "runtime/core/math.h"

namespace varnel {

/// A value of a YAML file that knows where it stands, so that every complaint can say so.
struct Node {
    enum class Kind { Null, Scalar, List, Map };

    static Node Load(const std::filesystem::path& file);
    static Node Parse(const std::string& text, const std::string& fileName);

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    /// The entry of a map, or null when it is absent.
    const Node* Find(std::string_view name) const;
    /// The entry of a map, which must be there.
    const Node& operator[](std::string_view name) const;
    /// The entries of a map; each carries its `key`.
    const std::vector<Node>& Entries() const;
    /// The items of a list. Any other value counts as a list of itself, and null as an empty one.
    std::vector<Node> Items() const;
    /// Fails on the first key of a map that is not among `names`.
    void AllowOnly(std::initializer_list<std::string_view> names) const;

    const std::string& Text() const;
    /// A number, which may be written as arithmetic: `(1.9 - 0.03) / 2`.
    float Number() const;
    int Integer() const;
    bool Flag() const;
    /// `[x, y]`, or one number for both.
    vec2 Vec2() const;
    /// `[x, y, z]`, or one number for all three.
    vec3 Vec3() const;
    /// `"#rrggbb"` or `"#rrggbbaa"`.
    Color Rgba() const;

    float Number(std::string_view name, float fallback) const;
    int Integer(std::string_view name, int fallback) const;
    bool Flag(std::string_view name, bool fallback) const;
    vec3 Vec3(std::string_view name, vec3 fallback) const;

    template <class... Args>
    [[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) const {
        throw Error("{}:{}: {}", file ? *file : "?", line,
                    fmt::format(format, std::forward<Args>(args)...));
    }

    Kind kind = Kind::Null;
    std::string key;
    std::string text;
    std::vector<Node> children;
    std::shared_ptr<const std::string> file;
    int line = 0;
    /// Which use of a template wrote this value: the names in it are looked up there.
    int scope = 0;
};

}  // namespace varnel
