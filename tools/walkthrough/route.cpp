/*
 * Searches outwards from the start in equal steps, breadth first, and walks back from the best
 * place found to give the route. The start itself is left out of it.
 */
#include "walkthrough/route.h"

#include <cmath>
#include <set>
#include <vector>

#include "runtime/toolkit/footing.h"

namespace varnel::walkthrough {
namespace {

constexpr float kPace = 0.12F;
constexpr size_t kMostPlaces = 4000;

}  // namespace

// Somebody who finds themselves where nobody could stand, as in a part that has appeared round
// them, may walk through such places until they are out.
std::deque<vec3> FindRoute(vec3 from, const std::function<float(vec3 feet)>& shortfall) {
    // `before` is the index of the place it was reached from.
    struct Place {
        vec3 feet;
        size_t before;
        bool trapped;
    };
    std::vector<Place> places{{from, 0, !CanStandAt(from)}};
    // Cells ignore height, and each is tried once, even if it is then refused.
    std::set<std::pair<long, long>> seen{{0, 0}};
    size_t best = 0;
    float least = kInfinity;
    for (size_t i = 0; i < std::min(places.size(), kMostPlaces) && least > 0; ++i) {
        // Only a strictly smaller shortfall wins, so of equal places the one reached in fewer
        // steps stays.
        if (const float own = shortfall(places[i].feet); own < least && !places[i].trapped)
            std::tie(least, best) = std::pair(own, i);
        for (const vec3& way : {kForward, kRight, -kRight, -kForward, kForward + kRight,
                                kForward - kRight, kRight - kForward, -kRight - kForward}) {
            vec3 feet = places[i].feet + way * kPace;
            const vec3 cell = (feet - from) / kPace;
            if (!seen.emplace(std::lround(cell.x), std::lround(cell.z)).second) continue;
            const bool standing = CanStandAt(feet);
            // From a trapped place any step is allowed, but from a standing one only steps to
            // standing places.
            if (!standing && !places[i].trapped) continue;
            if (standing) feet.y = *FloorHeight(feet);
            places.push_back({feet, i, !standing});
        }
    }
    std::deque<vec3> route;
    for (size_t i = best; i != 0; i = places[i].before) route.push_front(places[i].feet);
    return route;
}

}  // namespace varnel::walkthrough
