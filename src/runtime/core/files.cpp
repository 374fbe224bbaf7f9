#include "runtime/core/files.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "runtime/core/error.h"

namespace varnel {

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw Error("{}: {}", file.string(), std::strerror(errno));
    if (is_directory(file)) throw Error("{}: this is a folder, not a file", file.string());
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    if (file.has_parent_path()) create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    stream << bytes << std::flush;
    if (!stream) throw Error("{}: {}", file.string(), std::strerror(errno));
}

std::string WithEnding(const std::string& name, const std::string& ending) {
    return std::filesystem::path(name).has_extension() ? name : name + ending;
}

}  // namespace varnel
