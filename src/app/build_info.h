#pragma once

#include <filesystem>
#include <vector>

namespace varnel {

const char* Version();

/// The text sources of the content, and what the build has baked from them.
std::vector<std::filesystem::path> ShippedContent();

}  // namespace varnel
