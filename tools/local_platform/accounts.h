#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace varnel::local_platform {

/// A user of the platform. A secret that is empty opens nothing.
struct Account {
    std::string userName;
    /// "trainer" or "trainee".
    std::string roles;
    std::string password;
    /// It registers one device, and is then used up.
    std::string otp;
    std::string pin;
};

/// Who may use the platform; `local-platform.example.yaml` explains each key.
struct Accounts {
    static Accounts Load(const std::filesystem::path& file);

    std::vector<Account> users;
    /// Simulators send it with their evaluations.
    std::string apiToken;
};

}  // namespace varnel::local_platform
