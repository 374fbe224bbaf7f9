#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

#include "runtime/core/owner.h"

namespace varnel {

[[noreturn]] void FailOnReference(const char* name, bool wasSet);

/// A checked handle to an `Owner`. Using an empty or dead one is an error that names the field it
/// came from.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), life_(target ? target->life() : nullptr) {}
    Ref(T& target) : Ref(&target) {}
    Ref(const Ref&) = default;

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {
        name_ = other.name();
    }

    /// A reference to a component also serves as one to its object.
    template <class U>
    requires std::same_as<decltype(std::declval<U&>().object()), T&> Ref(const Ref<U>& other)
        : Ref(other ? &other->object() : nullptr) {
        name_ = other.name();
    }

    /// A field keeps its own name, whatever is put into it.
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): each member copied onto itself is safe.
    Ref& operator=(const Ref& other) {
        target_ = other.target_;
        life_ = other.life_;
        if (!field_) name_ = other.name_;
        return *this;
    }

    static Ref ForField(const char* name) { return Ref(name, true); }

    /// The target, or null when there is none or it has been destroyed.
    T* get() const { return life_ && life_->alive ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T& operator*() const {
        if (!*this) FailOnReference(name_, life_ != nullptr);
        return *target_;
    }
    T* operator->() const { return &**this; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    /// The field that it came from, or null.
    const char* name() const { return name_; }
    /// False only for one that was left out: it names nothing and comes from no field.
    bool given() const { return name_ || life_; }

private:
    Ref(const char* name, bool field) : name_(name), field_(field) {}

    T* target_ = nullptr;
    std::shared_ptr<Life> life_;
    const char* name_ = nullptr;
    bool field_ = false;
};

}  // namespace varnel
