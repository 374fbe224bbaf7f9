#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/expansion.h"
#include "runtime/scene/fields.h"
#include "runtime/scene/object.h"

// How each kind of field is written in a scene file.
namespace varnel {

template <class T, auto kGet>
struct ValueReader {
    static void Read(T& field, const Node& value, const Names&) { field = (value.*kGet)(); }
};

template <class T>
using Getter = T (Node::*)() const;

template <>
struct FieldReader<bool> : ValueReader<bool, Getter<bool>{&Node::Flag}> {};
template <>
struct FieldReader<int> : ValueReader<int, Getter<int>{&Node::Integer}> {};
template <>
struct FieldReader<float> : ValueReader<float, Getter<float>{&Node::Number}> {};
template <>
struct FieldReader<std::string> : ValueReader<std::string, &Node::Text> {};
template <>
struct FieldReader<vec2> : ValueReader<vec2, &Node::Vec2> {};
template <>
struct FieldReader<vec3> {
    static void Read(vec3& field, const Node& value, const Names&) {
        field = ReadWorldVector(value);
    }
};
template <>
struct FieldReader<Color> : ValueReader<Color, &Node::Rgba> {};

template <class T>
requires requires(const Node& value) {
    T::Read(value);
}
struct FieldReader<T> {
    static void Read(T& field, const Node& value, const Names&) { field = T::Read(value); }
};

/// The position of `value` among `names`, which are separated by spaces.
int ReadChoice(const Node& value, std::string_view names);

/// An enumeration is written by name. `EnumNames(T)` lists its members from zero on.
template <class T>
requires std::is_enum_v<T>
struct FieldReader<T> {
    static void Read(T& field, const Node& value, const Names&) {
        field = static_cast<T>(ReadChoice(value, EnumNames(T{})));
    }
};

constexpr const char* EnumNames(Axis) {
    return "X Y Z";
}

/// An asset or other shared thing that the file names by a path, through `T::Load`.
template <class T>
struct FieldReader<std::shared_ptr<const T>> {
    static void Read(std::shared_ptr<const T>& field, const Node& value, const Names&) {
        field = T::Load(value);
    }
};

/// `TypeName`, or `{TypeName: {its fields}}`: something that the field's holder owns.
template <class T>
struct FieldReader<std::unique_ptr<T>> {
    static void Read(std::unique_ptr<T>& field, const Node& value, const Names& names) {
        if (value.IsNull()) return;
        if (value.IsMap() && value.children.size() != 1) value.Fail("expected one type");
        field = CreateByName<T>(value.IsMap() ? value.children[0].key : value.Text(), value);
        if (value.IsMap()) field->Configure(value.children[0], names);
    }
};

/// A reference names an object; one to a component takes that component of the object. A type with
/// its own `Find` is an asset and is named in its own way.
template <class T>
struct FieldReader<Ref<T>> {
    static std::vector<T*> All(const Node& value, const Names& names) {
        if constexpr (std::is_same_v<T, Object>) {
            return names.Resolve(value);
        } else if constexpr (requires { T::Find(value); }) {
            T* asset = dynamic_cast<T*>(&T::Find(value));
            if (!asset) value.Fail("'{}' is not a {}", value.text, TypeName(typeid(T)));
            return {asset};
        } else {
            std::vector<T*> components;
            for (const Object* object : names.Resolve(value)) {
                if (!components.emplace_back(object->Find<T>())) {
                    value.Fail("'{}' has no {}", object->name(), TypeName(typeid(T)));
                }
            }
            return components;
        }
    }

    static void Read(Ref<T>& field, const Node& value, const Names& names) {
        const std::vector<T*> targets = All(value, names);
        if (targets.size() > 1) value.Fail("'{}' names {} objects", value.text, targets.size());
        field = targets.front();
    }
};

template <class T>
struct FieldReader<std::vector<T>> {
    static void Read(std::vector<T>& field, const Node& value, const Names& names) {
        for (const Node& item : value.Items()) {
            if constexpr (requires { FieldReader<T>::All(item, names); }) {
                for (auto* target : FieldReader<T>::All(item, names)) field.emplace_back(target);
            } else {
                FieldReader<T>::Read(field.emplace_back(), item, names);
            }
        }
    }
};

template <class T>
struct FieldReader<std::optional<T>> {
    static void Read(std::optional<T>& field, const Node& value, const Names& names) {
        FieldReader<T>::Read(field.emplace(), value, names);
    }
};

/// Values by name, in the order of the file.
template <class T>
using Named = std::vector<std::pair<std::string, T>>;

template <class T>
struct FieldReader<Named<T>> {
    static void Read(Named<T>& field, const Node& value, const Names& names) {
        for (const Node& entry : value.Entries()) {
            FieldReader<T>::Read(field.emplace_back(entry.key, T{}).second, entry, names);
        }
    }
};

/// What a binding calls: the `std::function` of the wanted type, or one without arguments.
struct BoundAction {
    const Owner* owner;
    std::any call;
};
std::vector<BoundAction> ReadBinding(const Node& binding, const Names& names,
                                     const std::type_info& wanted);

/// An event lists what it calls: `object.Method`, or `{call: object.Method, with: argument}`.
/// Every object answers to `Show` and `Hide`.
template <Removal kRemoval, class... Args>
struct FieldReader<BasicEvent<kRemoval, Args...>> {
    static void Read(BasicEvent<kRemoval, Args...>& event, const Node& value, const Names& names) {
        using Full = std::function<void(Args...)>;
        for (const Node& binding : value.Items()) {
            for (const auto& [owner, call] : ReadBinding(binding, names, typeid(Full))) {
                if (const Full* full = std::any_cast<Full>(&call)) {
                    event.Add(owner, *full);
                } else {
                    event.Add(owner, std::any_cast<std::function<void()>>(call));
                }
            }
        }
    }
};

}  // namespace varnel
