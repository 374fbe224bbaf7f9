#pragma once

#include "runtime/scene/component.h"

namespace varnel {

/// For `OnCreate` of a component that exists once for the whole run. The first copy becomes
/// `instance` and is kept across loads. A later one destroys its own object, and gets false.
template <class T>
bool BecomeSingleton(T& component, Ref<T>& instance) {
    if (instance) {
        component.object().Destroy();
        return false;
    }
    instance = component;
    component.object().KeepAcrossLoads();
    return true;
}

}  // namespace varnel
