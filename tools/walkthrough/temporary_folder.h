/*
 * Makes a uniquely named folder in the system's temporary directory and deletes it, contents
 * included, on destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "runtime/core/error.h"
#include "runtime/core/files.h"

namespace varnel {

/// An empty folder that goes with this object.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "varnel-XXXXXX";
        // mkdtemp overwrites the six X's in place, so the real name is known only afterwards.
        if (!mkdtemp(pattern.data())) throw Error("{} cannot be made", pattern);
        path_ = pattern;
    }
    // A copy would delete the folder while the other object still used it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() { remove_all(path_); }

    const std::filesystem::path& path() const { return path_; }
    // The returned path outlives the file once this object is destroyed.
    std::filesystem::path Write(const std::string& name, std::string_view bytes) const {
        WriteFile(path_ / name, bytes);
        return path_ / name;
    }

private:
    std::filesystem::path path_;
};

}  // namespace varnel
