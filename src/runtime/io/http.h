#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace varnel {

/// Names with their values, in the order in which they are sent.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

/// Percent-encodes a text so that it stays one segment of a path, or one value of a query.
std::string EncodeUriComponent(std::string_view text);
std::string EncodeForm(const HttpFields& form);

/// The host that a request to an address reaches, read as the request reads it, without the
/// brackets of an IPv6 address; empty when the address cannot be read.
std::string HostOf(const std::string& url);
/// Whether an address is this computer's own: any 127.x.x.x, ::1 or localhost.
bool IsThisComputer(const std::string& url);

/// What a request came to.
struct HttpAnswer {
    /// The status, or zero when no whole answer arrived.
    int64_t code = 0;
    std::string body;
    /// Empty unless the transport failed or the status is one of 400 and above.
    std::string error;
};

/// One HTTP exchange that goes on a little with each `Poll`, and never waits. It verifies
/// certificates and follows no redirect, so what it sends reaches the named host alone.
class HttpRequest {
public:
    static constexpr std::chrono::seconds kTimeOut{15};
    static constexpr size_t kLargestAnswer = 1 << 20;

    /// A GET leaves the body out.
    HttpRequest(const std::string& method, const std::string& url, const std::string& body);
    ~HttpRequest();

    /// Only before the first `Poll`.
    void SetHeader(const std::string& name, const std::string& value);
    /// True once there is an answer.
    bool Poll();
    const HttpAnswer& answer() const { return answer_; }

private:
    struct Transfer;

    /// Null once it has ended.
    std::unique_ptr<Transfer> transfer_;
    HttpAnswer answer_;
};

}  // namespace varnel
