#pragma once

#include <algorithm>
#include <vector>

namespace varnel::bench {

/// The value that this share of all values, from 0 to 1, does not exceed. Of none it is zero.
inline double Quantile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    const auto at =
        values.begin() + static_cast<long>(share * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

}  // namespace varnel::bench
