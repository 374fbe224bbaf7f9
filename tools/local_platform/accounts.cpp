/*
 * Reads the accounts file into plain structures and checks it as a whole, so the service can rely
 * on known roles, unique names and unique PINs. Faults are raised on the node concerned.
 */
#include "local_platform/accounts.h"

#include "runtime/core/node.h"

namespace varnel::local_platform {
namespace {

// A missing key and an empty text give the same result, and the service treats both as a secret
// that opens nothing.
std::string TextOrNone(const Node& map, std::string_view name) {
    return map.Find(name) ? map[name].Text() : "";
}

}  // namespace

Accounts Accounts::Load(const std::filesystem::path& file) {
    const Node root = Node::Load(file);
    root.AllowOnly({"accounts", "apiToken"});
    Accounts accounts{.apiToken = TextOrNone(root, "apiToken")};
    for (const Node& entry : root["accounts"].Items()) {
        entry.AllowOnly({"userName", "roles", "password", "otp", "pin"});
        const Account user{entry["userName"].Text(), entry["roles"].Text(),
                           TextOrNone(entry, "password"), TextOrNone(entry, "otp"),
                           TextOrNone(entry, "pin")};
        if (user.roles != "trainer" && user.roles != "trainee") {
            entry["roles"].Fail("expected trainer or trainee, not '{}'", user.roles);
        }
        // Comparing with the entries already taken covers each pair once. Empty PINs are left out,
        // so several users may have none.
        for (const Account& other : accounts.users) {
            if (other.userName == user.userName) entry.Fail("'{}' is listed twice", user.userName);
            // A PIN comes without a name, so on a shared device it alone tells who logs in.
            if (!user.pin.empty() && other.pin == user.pin) {
                entry.Fail("'{}' has the same PIN as '{}'", user.userName, other.userName);
            }
        }
        accounts.users.push_back(user);
    }
    return accounts;
}

}  // namespace varnel::local_platform
