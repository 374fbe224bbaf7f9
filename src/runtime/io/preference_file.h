#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace varnel {

/// Replaces a file with one that only its owner can read. Whenever the program or the computer
/// stops, the file is the old one or the new one, whole.
void WritePrivateFile(const std::filesystem::path& file, std::string_view bytes);

/// Texts by name, kept in a private file with one `name value` a line. A change is on the disk when
/// its call returns. Names hold no spaces, and neither names nor values hold line breaks.
class PreferenceFile {
public:
    explicit PreferenceFile(std::filesystem::path file) : file_(std::move(file)) {}

    std::optional<std::string> Get(const std::string& name) const;
    void Set(const std::string& name, const std::string& value) const;
    void Remove(const std::string& name) const;
    void Clear() const { Write({}); }

private:
    using Entries = std::map<std::string, std::string>;

    Entries Read() const;
    void Write(const Entries& entries) const;

    std::filesystem::path file_;
};

}  // namespace varnel
