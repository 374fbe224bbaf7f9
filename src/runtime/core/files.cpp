/*
 * Reads and writes whole files in binary mode, so that bytes pass unchanged, and throws an Error
 * with the path when a stream fails. The two name helpers work on text alone and never touch the
 * disk.
 */
#include "runtime/core/files.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "runtime/core/error.h"
#include "runtime/core/node.h"

namespace varnel {
namespace {

// Far more than a name needs, and well within what every file system takes with an ending.
constexpr size_t kLongestName = 100;

}  // namespace

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw Error("{}: {}", file.string(), std::strerror(errno));
    // Opening a folder as a stream can succeed, so it needs a test of its own.
    if (is_directory(file)) throw Error("{}: this is a folder, not a file", file.string());
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    if (file.has_parent_path()) create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    // The flush forces the bytes out before the check below; otherwise a full disk might show only
    // in the destructor, which reports nothing.
    stream << bytes << std::flush;
    if (!stream) throw Error("{}: {}", file.string(), std::strerror(errno));
}

std::string WithEnding(const std::string& name, const std::string& ending) {
    // Any extension counts, so `door.v2` stays as it is.
    return std::filesystem::path(name).has_extension() ? name : name + ending;
}

void CheckFileName(const Node& entry) {
    const std::string& name = entry.key;
    if (name.size() > kLongestName)
        entry.Fail("a name is at most {} characters, not {}", kLongestName, name.size());
    if (name.empty() || name == "." || name == "..") entry.Fail("{:?} is not a name", name);
    // Taken as unsigned, the bytes of UTF-8 letters are above 0x7f; as negative chars they would
    // pass for control characters.
    const auto bad = std::ranges::find_if(
        name, [](unsigned char c) { return c == '/' || c == '\\' || c < ' ' || c == 0x7f; });
    if (bad != name.end())
        entry.Fail("{:?} is not a name: it may hold no '/', '\\' or control character", name);
}

}  // namespace varnel
