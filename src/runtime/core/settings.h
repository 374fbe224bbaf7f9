#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/log.h"

namespace varnel {

/// The user's XDG data folder for this program.
std::filesystem::path DefaultDataFolder();

/// Where `varnel-local-platform` listens, unless it is told otherwise.
inline constexpr int kLocalPlatformPort = 8470;
/// Where `varnel-relay` listens, unless it is told otherwise.
inline constexpr uint16_t kRelayPort = 8471;

/// The training platform that users log in to.
struct PlatformSettings {
    /// Without one, it is the local platform.
    std::optional<std::string> baseUrl;
    /// Whether users log in with a registered device and a PIN, in place of a password.
    bool deviceLogin = false;
    bool requiresPIN = false;
    std::string apiToken;
};

/// What a site can set without touching the content; `settings.example.yaml` explains each key.
struct Settings {
    /// Reads a settings file. What it leaves out keeps its default.
    static Settings Load(const std::filesystem::path& file);

    int windowWidth = 1280;
    int windowHeight = 720;
    log::Level logLevel = log::Level::Info;
    /// Searched before the shipped content, so that a site's own files take its place.
    std::vector<std::filesystem::path> contentFolders;
    PlatformSettings platform;
    /// Without a host, it is the relay on this computer.
    std::optional<std::string> relayHost;
    uint16_t relayPort = kRelayPort;
    /// The key of the encrypted store; empty for a random one.
    std::string storeKey;
    /// Where the program keeps its files for this user; `--data-dir` sets it.
    std::filesystem::path dataFolder = DefaultDataFolder();
};

}  // namespace varnel
