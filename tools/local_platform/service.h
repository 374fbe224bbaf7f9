#pragma once

#include <httplib.h>

#include <map>
#include <mutex>
#include <optional>

#include "local_platform/accounts.h"
#include "runtime/io/preference_file.h"

namespace varnel::local_platform {

/// What the service answers at its root, by which a second start knows the first.
inline constexpr const char* kGreeting = "varnel-local-platform\n";

/// A stand-in for a site's training platform. The tokens of a password login last until it stops;
/// those of a device, which the device keeps, last as long as its file of devices.
class Service {
public:
    /// `devices` is the file in which it remembers the devices that have been registered.
    Service(Accounts accounts, std::filesystem::path devices)
        : accounts_(std::move(accounts)), devices_(std::move(devices)) {}

    /// Has the server answer the platform's operations. The service must outlive its threads.
    void Mount(httplib::Server& server);

private:
    /// The body of an operation's answer; empty when it refuses.
    using Reply = std::optional<std::string>;

    Reply Login(const httplib::Request& request);
    Reply CheckToken(const httplib::Request& request);
    Reply ValidateDevice(const httplib::Request& request);
    Reply RegisterDevice(const httplib::Request& request);
    Reply LoginWithPin(const httplib::Request& request);
    Reply TakeEvaluation(const httplib::Request& request);

    const Account* Find(const std::string& userName) const;
    bool Registered(const Account& user, const std::string& deviceId) const;
    /// Who was given the token; null when nobody was.
    const Account* HolderOf(const std::string& token) const;
    std::string IssueToken(const Account& user);

    const Accounts accounts_;
    const PreferenceFile devices_;
    std::map<std::string, const Account*> tokens_;
    std::mutex mutex_;
};

}  // namespace varnel::local_platform
