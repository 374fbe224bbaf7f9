#pragma once

#include <cstdint>

namespace varnel::walkthrough {

/// A bad network on the loopback. In each direction it loses 5% of the datagrams between its
/// clients and a port, and delays the rest by 100 ms.
class LossyProxy {
public:
    LossyProxy();
    LossyProxy(const LossyProxy&) = delete;
    LossyProxy& operator=(const LossyProxy&) = delete;
    ~LossyProxy();

    uint16_t port() const;
    [[noreturn]] void Serve(uint16_t target) const;

private:
    int socket_;
};

}  // namespace varnel::walkthrough
