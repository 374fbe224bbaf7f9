#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "runtime/core/error.h"
#include "runtime/core/math.h"

namespace varnel {

/// A participant's number in a room. The relay gives it, and never gives it again.
using ParticipantId = int32_t;
inline constexpr ParticipantId kNobody = 0;

/// A network view's number, which is the same on every participant.
using ViewId = int32_t;
inline constexpr ViewId kNoView = 0;

/// What can travel as an argument of a call or as streamed state.
using NetValue = std::variant<bool, int32_t, std::string, vec3, quat>;
using NetValues = std::vector<NetValue>;

/// One of the values that another participant has sent. A missing or ill-typed one is an error.
template <class T>
const T& ValueAt(const NetValues& values, size_t index) {
    const T* value = index < values.size() ? std::get_if<T>(&values[index]) : nullptr;
    if (!value) throw Error("Value {} from another participant is missing or ill-typed", index);
    return *value;
}

}  // namespace varnel
