#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "runtime/core/settings.h"
#include "runtime/io/http.h"
#include "support/scene_test.h"
#include "support/test_platform.h"
#include "walkthrough/temporary_folder.h"

namespace varnel {
namespace {

using testing::HasSubstr;

/// Sets an environment variable, or unsets it, for as long as it lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        if (const char* before = std::getenv(name)) before_ = before;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;
    ~ScopedVariable() { before_ ? setenv(name_, before_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> before_;
};

// Whether a request to `url` goes by the proxy. One that bypasses it is refused by this computer
// at once; one that takes it reaches the proxy, which never answers.
bool TakesTheProxy(const std::string& url, const DeadPort& proxy) {
    HttpRequest request("POST", url, "password=x");
    const auto end = std::chrono::steady_clock::now() + HttpRequest::kTimeOut;
    while (!request.Poll() && !proxy.Called() && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return proxy.Called();
}

// What the settings accept as this computer is what the client sends past a site's proxy: a proxy
// cannot reach this computer's own service, and must not read what is sent to it in the clear.
TEST(PlainHttpTest, IsRefusedBeyondThisComputerWhichAlonePassesBesideTheProxy) {
    const TemporaryFolder folder;
    const auto load = [&](const std::string& url, bool allowed) {
        const std::string text =
            fmt::format("platform:\n  baseUrl: '{}'\n  allowPlainHttp: {}", url, allowed);
        return Settings::Load(folder.Write("site.yaml", text)).platform.baseUrl.value();
    };
    const DeadPort proxy(true);
    const DeadPort closed(false);
    const ScopedVariable variables[] = {{"http_proxy", proxy.url().c_str()},
                                        {"HTTPS_PROXY", proxy.url().c_str()},
                                        {"https_proxy", proxy.url().c_str()},
                                        {"ALL_PROXY", proxy.url().c_str()},
                                        {"all_proxy", proxy.url().c_str()},
                                        {"NO_PROXY", nullptr},
                                        {"no_proxy", nullptr}};

    // {} stands for a port at which this computer refuses connections.
    const struct {
        const char* url;
        bool thisComputer;
    } cases[] = {
        {"http://127.0.0.1:{}", true},
        {"http://localhost:{}/api", true},
        {"http://localhost", true},
        {"http://LocalHost:{}", true},
        {"http://[::1]:{}", true},
        {"http://[0:0::1]:{}/base", true},
        {"http://127.0.0.2:{}", true},
        {"http://127.9.9.9", true},
        {"http://2130706433:{}", true},
        {"https://127.0.0.1:{}", true},
        {"http://training.example.com", false},
        {"http://10.0.0.5:8470/base", false},
        {"http://127.0.0.1.example.com", false},
        {"http://127.0.0.1@example.com", false},
        {"http://127.0.0.1\\@example.com", false},
        {"http://[::2]", false},
        {"http://[::ffff:127.0.0.1]", false},
        {"http://localhost.example.com", false},
    };
    for (const auto& [pattern, thisComputer] : cases) {
        const std::string url = fmt::format(fmt::runtime(pattern), closed.port());
        SCOPED_TRACE(url);
        EXPECT_EQ(IsThisComputer(url), thisComputer);
        if (thisComputer) {
            EXPECT_EQ(load(url, false), url);
            EXPECT_FALSE(TakesTheProxy(url, proxy));
            continue;
        }
        const std::string error = ErrorOf([&] { load(url, false); });
        EXPECT_THAT(error, AllOf(HasSubstr("site.yaml:2"), HasSubstr("platform.baseUrl"),
                                 HasSubstr("allowPlainHttp")));
        EXPECT_EQ(load(url, true), url);
    }
    for (const char* url : {"https://training.example.com", "https://10.0.0.5/base"}) {
        EXPECT_EQ(load(url, false), url);
    }
}

}  // namespace
}  // namespace varnel
