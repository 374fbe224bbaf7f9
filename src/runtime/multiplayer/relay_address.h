#pragma once

#include <cstdint>
#include <string>

namespace varnel {

/// Where a relay listens, and how long a silent peer is waited for.
struct RelayAddress {
    std::string host = "127.0.0.1";
    uint16_t port = 47810;
    /// In seconds.
    float timeout = 10;
};

}  // namespace varnel
