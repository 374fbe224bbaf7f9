#pragma once

#include <deque>
#include <functional>

#include "runtime/core/math.h"

namespace varnel::walkthrough {

/// The way on foot to the nearest place where `shortfall` is zero, or else to where it is least. It
/// goes only where a user can stand, and is empty when there is nowhere better than `from`.
std::deque<vec3> FindRoute(vec3 from, const std::function<float(vec3 feet)>& shortfall);

}  // namespace varnel::walkthrough
