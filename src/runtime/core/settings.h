#pragma once

#include <filesystem>
#include <vector>

#include "runtime/core/log.h"

namespace varnel {

/// The user's XDG data folder for this program.
std::filesystem::path DefaultDataFolder();

/// What a site can set without touching the content; `settings.example.yaml` explains each key.
struct Settings {
    /// Reads a settings file. What it leaves out keeps its default.
    static Settings Load(const std::filesystem::path& file);

    int windowWidth = 1280;
    int windowHeight = 720;
    log::Level logLevel = log::Level::Info;
    /// Searched before the shipped content, so that a site's own files take its place.
    std::vector<std::filesystem::path> contentFolders;
    /// Where the program keeps its files for this user; `--data-dir` sets it.
    std::filesystem::path dataFolder = DefaultDataFolder();
};

}  // namespace varnel
