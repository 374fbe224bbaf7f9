#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "runtime/core/event.h"
#include "runtime/core/node.h"
#include "runtime/core/ref.h"

/// Declares a member that scene files can set under the same name, with its default value.
#define FIELD(Type, name, ...) \
    Type name =                \
        (this->Declare(#name, &name), ::varnel::Initial<Type>(#name __VA_OPT__(, ) __VA_ARGS__))

/// Lets scene files bind the method `name`, declared before, to an event.
#define SCENE_ACTION(name) \
    bool name##Declared =  \
        this->DeclareAction(#name, this, &std::remove_pointer_t<decltype(this)>::name)

/// Lets scene files create `Type` by its name. It stands in the type's source file.
#define REGISTER_TYPE(Type) \
    static const bool k##Type##Registered = ::varnel::RegisterType<Type>(#Type)

namespace varnel {

class Configurable;
class Object;

/// Turns the names that a scene file uses into the objects they stand for.
class Names {
public:
    /// All objects of that name; there is at least one.
    virtual std::vector<Object*> Resolve(const Node& name) const = 0;

protected:
    ~Names() = default;
};

/// Sets a value of type `T` from a scene file. Specialise it for a new kind of field, or give the
/// type a `static T Read(const Node&)`.
template <class T>
struct FieldReader;

/// A method that a scene file can bind to an event.
struct Action {
    std::string_view name;
    /// The `std::function` of the method's own signature.
    std::any call;
    /// For a method with one argument: the call with that argument read from the file.
    std::function<std::function<void()>(const Node&, const Names&)> with;
};

/// Something whose fields, declared with `FIELD`, a scene file sets.
class Configurable {
public:
    Configurable() = default;
    Configurable(const Configurable&) = delete;
    Configurable& operator=(const Configurable&) = delete;
    virtual ~Configurable() = default;

    /// Sets the fields of a map. Any other value sets the field declared first.
    void Configure(const Node& values, const Names& names);
    /// Sets one field, or adds to it when it is a list. False when there is no such field.
    virtual bool SetField(std::string_view name, const Node& value, const Names& names);
    /// The fields that a map of values leaves at their defaults, in the order declared.
    std::vector<std::string_view> FieldsNotIn(const Node& values) const;
    const std::vector<Action>& actions() const { return actions_; }

    /// Called once all fields of the file are set. It throws when they do not fit together.
    virtual void Validate() {}

protected:
    template <class T>
    void Declare(const char* name, T* member) {
        fields_.push_back({name, member, [](void* to, const Node& value, const Names& names) {
                               FieldReader<T>::Read(*static_cast<T*>(to), value, names);
                           }});
    }

    template <class Self, class Base, class Result, class... Args>
    bool DeclareAction(const char* name, Self* self, Result (Base::*method)(Args...)) {
        const std::function<void(Args...)> call = std::bind_front(method, self);
        Action& action = actions_.emplace_back(Action{name, call});
        if constexpr (sizeof...(Args) == 1 &&
                      (requires { sizeof(FieldReader<std::decay_t<Args>>); } && ...)) {
            action.with = [call](const Node& value, const Names& names) {
                std::tuple_element_t<0, std::tuple<std::decay_t<Args>...>> argument{};
                FieldReader<decltype(argument)>::Read(argument, value, names);
                return std::function<void()>([call, argument] { call(argument); });
            };
        }
        return true;
    }

private:
    struct Field {
        std::string_view name;
        void* member;
        void (*read)(void*, const Node&, const Names&);
    };

    std::vector<Field> fields_;
    std::vector<Action> actions_;
};

/// The value with which a field starts. A reference learns the field's name here.
template <class T, class... Args>
T Initial([[maybe_unused]] const char* name, Args... args) {
    if constexpr (requires { T::ForField(name); }) {
        return T::ForField(name);
    } else {
        return T(args...);
    }
}

using Factory = std::unique_ptr<Configurable> (*)();
void RegisterFactory(std::string_view name, Factory factory);

template <class T>
bool RegisterType(std::string_view name) {
    RegisterFactory(name, []() -> std::unique_ptr<Configurable> { return std::make_unique<T>(); });
    return true;
}

/// A type's name as scene files write it.
std::string TypeName(const std::type_info& type);

/// Makes a registered type; the error for an unknown name points at `where`.
std::unique_ptr<Configurable> CreateConfigurable(const std::string& name, const Node& where);

/// Makes a registered type, which must be a kind of `T`.
template <class T>
std::unique_ptr<T> CreateByName(const std::string& name, const Node& where) {
    std::unique_ptr<Configurable> made = CreateConfigurable(name, where);
    if (!dynamic_cast<T*>(made.get())) where.Fail("{} is not a {}", name, TypeName(typeid(T)));
    return std::unique_ptr<T>(dynamic_cast<T*>(made.release()));
}

}  // namespace varnel
