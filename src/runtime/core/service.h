#pragma once

#include "runtime/core/error.h"

namespace varnel {

/// Base of a part of the runtime that exists once while the runtime does, such as the clock.
template <class T>
class Service {
public:
    static T& Get() {
        if (!current_) throw Error("The runtime is not running");
        return *static_cast<T*>(current_);
    }

    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

protected:
    Service() {
        if (current_) throw Error("A process holds one runtime at a time");
        current_ = this;
    }
    ~Service() { current_ = nullptr; }

private:
    static inline Service* current_ = nullptr;
};

}  // namespace varnel
