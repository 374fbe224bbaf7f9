/*
 * Writes small YAML settings files into a temporary folder, loads each through Settings::Load and
 * looks for an expected fragment in the error. A table pairs each faulty text with its message, so
 * covering another rule takes one more row. A last file without a fault shows that loading
 * succeeds, and what it does to an address.
 */
#include "runtime/core/settings.h"

#include "support/scene_test.h"
#include "walkthrough/temporary_folder.h"

namespace varnel {
namespace {

using testing::HasSubstr;

// A site writes its settings by hand: each fault is refused at start, with its line and what is
// wrong, rather than at the first request or connection.
TEST(Settings, AFaultNamesItsLineAtLoad) {
    const TemporaryFolder folder;
    const std::pair<const char*, const char*> faults[] = {
        {"platform:\n  baseUrl: 'https://lms.example.org /api'",
         "site.yaml:2: baseUrl has a space or a line break at character 24"},
        {"platform:\n  baseUrl: \"https://lms.example.org\\n\"",
         "site.yaml:2: baseUrl has a space or a line break at character 24"},
        {"platform:\n  baseUrl: \"\\thttps://lms.example.org\"",
         "site.yaml:2: baseUrl has a space or a line break at character 1"},
        {"platform:\n  baseUrl: \"https://lms.example.org\\r\"",
         "site.yaml:2: baseUrl has a space or a line break at character 24"},
        {"platform:\n  baseUrl: lms.example.org", "site.yaml:2: expected an address that begins"},
        {"platform:\n  apiToken: \"abc\\r\\nX-Role: admin\"",
         "site.yaml:2: apiToken has a line break or another control character at character 4"},
        {"relay:\n  port: 8471\n  host: 'relay.example.org '",
         "site.yaml:3: host has a space or a line break at character 18"},
        {"\nwindow:\n  width: 100", "site.yaml:3: a window is from 160 to 8192 pixels a side"},
        {"relay: {port: 70000}", "site.yaml:1: a port is from 1 to 65535"},
        {"log: {level: loud}", "site.yaml:1: expected info, warning or error, not 'loud'"},
    };
    for (const auto& [text, message] : faults) {
        EXPECT_THAT(ErrorOf([&] { Settings::Load(folder.Write("site.yaml", text)); }),
                    HasSubstr(message))
            << text;
    }
    const Settings fine = Settings::Load(
        folder.Write("site.yaml", "platform:\n  baseUrl: 'https://lms.example.org/'"));
    // The slash at the end of the address is dropped on loading.
    EXPECT_EQ(fine.platform.baseUrl, "https://lms.example.org");
}

}  // namespace
}  // namespace varnel
