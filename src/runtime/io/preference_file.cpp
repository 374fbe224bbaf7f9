/*
 * Keeps named values in a text file, one line for each, with a space between name and value. Every
 * call reads the file afresh, and a change writes it out whole. The writing goes to a draft that
 * then takes the file's name, so a reader finds either the old content or the new.
 */
#include "runtime/io/preference_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "runtime/core/error.h"
#include "runtime/core/files.h"

namespace varnel {
namespace {

// A write may take only part of the bytes or be interrupted, so the loop goes on with the rest.
// The fsync puts the content on disk before the caller renames the draft.
bool WriteThrough(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return fsync(descriptor) == 0;
}

}  // namespace

void WritePrivateFile(const std::filesystem::path& file, std::string_view bytes) {
    if (file.has_parent_path()) create_directories(file.parent_path());
    // mkstemp replaces the six X in place and creates the file for its owner alone. The draft lies
    // in the target's folder because rename works only within one file system.
    std::string draft = file.string() + ".XXXXXX";
    const int descriptor = mkstemp(draft.data());
    if (descriptor < 0) throw Error("{}: {}", file.string(), std::strerror(errno));
    const bool done =
        WriteThrough(descriptor, bytes) && std::rename(draft.c_str(), file.c_str()) == 0;
    // Saved at once, as close and unlink may overwrite errno.
    const int reason = errno;
    close(descriptor);
    if (done) return;
    unlink(draft.c_str());
    throw Error("{}: {}", file.string(), std::strerror(reason));
}

std::optional<std::string> PreferenceFile::Get(const std::string& name) const {
    const Entries entries = Read();
    const auto found = entries.find(name);
    return found == entries.end() ? std::nullopt : std::optional(found->second);
}

void PreferenceFile::Set(const std::string& name, const std::string& value) const {
    Entries entries = Read();
    entries[name] = value;
    Write(entries);
}

void PreferenceFile::Remove(const std::string& name) const {
    Entries entries = Read();
    if (entries.erase(name)) Write(entries);
}

PreferenceFile::Entries PreferenceFile::Read() const {
    Entries entries;
    std::istringstream lines(exists(file_) ? ReadFile(file_) : "");
    for (std::string line; std::getline(lines, line);) {
        const size_t space = line.find(' ');
        // Splits at the first space, so a value may hold more of them. A line without a space is
        // skipped, and is gone after the next Write.
        if (space != std::string::npos) entries[line.substr(0, space)] = line.substr(space + 1);
    }
    return entries;
}

void PreferenceFile::Write(const Entries& entries) const {
    std::string text;
    for (const auto& [name, value] : entries) {
        text.append(name).append(" ").append(value).append("\n");
    }
    WritePrivateFile(file_, text);
}

}  // namespace varnel
