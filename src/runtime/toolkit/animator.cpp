/*
 * Finds values by a linear search for their name and tells listeners when one really changes.
 */
#include "runtime/toolkit/animator.h"

namespace varnel {

REGISTER_TYPE(Animator);

using Parameter = Named<float>::value_type;

float Animator::GetFloat(std::string_view name) const {
    const auto found = std::ranges::find(parameters, name, &Parameter::first);
    return found == parameters.end() ? 0 : found->second;
}

void Animator::SetFloat(std::string_view name, float value) {
    auto found = std::ranges::find(parameters, name, &Parameter::first);
    // A new name starts at 0, so setting an unknown one to 0 adds it without raising Changed.
    if (found == parameters.end()) found = parameters.emplace(found, name, 0);
    if (std::exchange(found->second, value) != value) Changed();
}

}  // namespace varnel
