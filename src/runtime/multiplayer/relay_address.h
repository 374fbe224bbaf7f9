#pragma once

#include <cstdint>
#include <string>

namespace varnel {

/// Where a relay listens, and how long a silent peer is waited for.
struct RelayAddress {
    std::string host = "127.0.0.1";
    uint16_t port = 0;
    /// In seconds; it may be given up after half of that. A loading scene must fit in.
    float timeout = 20;
};

}  // namespace varnel
