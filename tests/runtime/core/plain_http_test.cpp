#include <gmock/gmock.h>

#include "runtime/core/settings.h"
#include "support/scene_test.h"
#include "walkthrough/temporary_folder.h"

namespace varnel {
namespace {

using testing::HasSubstr;

TEST(PlainHttpTest, IsRefusedBeyondTheLoopbackUnlessTheSiteSaysSo) {
    const TemporaryFolder folder;
    const auto load = [&](const std::string& url, bool allowed) {
        const std::string text =
            fmt::format("platform:\n  baseUrl: '{}'\n  allowPlainHttp: {}", url, allowed);
        return Settings::Load(folder.Write("site.yaml", text)).platform.baseUrl.value();
    };
    for (const char* url :
         {"http://127.0.0.1:8470", "http://localhost/api", "http://[::1]:80", "http://127.9.9.9",
          "https://training.example.com", "https://10.0.0.5/base"}) {
        EXPECT_EQ(load(url, false), url);
    }
    for (const char* url : {"http://training.example.com", "http://10.0.0.5:8470/base",
                            "http://127.0.0.1.example.com", "http://127.0.0.1@example.com",
                            "http://[::2]", "http://localhost.example.com"}) {
        const std::string error = ErrorOf([&] { load(url, false); });
        EXPECT_THAT(error, AllOf(HasSubstr("site.yaml:2"), HasSubstr("platform.baseUrl"),
                                 HasSubstr("allowPlainHttp")))
            << url;
        EXPECT_EQ(load(url, true), url);
    }
}

}  // namespace
}  // namespace varnel
