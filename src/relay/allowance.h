#pragma once

#include <algorithm>

namespace varnel::relay {

/// How often something may be done: so many times at once, and then so many a second.
struct Rate {
    double burst;
    double perSecond;
};

/// Keeps count against a `Rate`. Times are in seconds.
class Allowance {
public:
    explicit Allowance(Rate rate) : rate_(rate) {}

    bool Remains(double now) const { return Used(now) + 1 <= rate_.burst; }
    bool Untouched(double now) const { return Used(now) == 0; }

    /// Counts one more, if that is within the rate.
    bool Spend(double now) {
        if (!Remains(now)) return false;
        used_ = Used(now) + 1;
        since_ = now;
        return true;
    }

private:
    double Used(double now) const {
        return std::max(0.0, used_ - (now - since_) * rate_.perSecond);
    }

    Rate rate_;
    double used_ = 0;
    double since_ = 0;
};

}  // namespace varnel::relay
