#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace varnel {

struct Node;

/// The whole of a file. Fails with the file's name and the reason.
std::string ReadFile(const std::filesystem::path& file);

/// Replaces a file, making its folder when need be. Fails with the file's name and the reason.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

/// `name` with `ending` added, unless it has an ending of its own.
std::string WithEnding(const std::string& name, const std::string& ending);

/// Fails at the line of `entry` unless its key can name a file of one folder and no other place:
/// a key that held a slash or `..` would put the file, or later delete it, elsewhere.
void CheckFileName(const Node& entry);

}  // namespace varnel
