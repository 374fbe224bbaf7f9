#pragma once

#include <nlohmann/json.hpp>

#include <vector>

namespace varnel::bench {

/// Reads one map of each of these numbers of keys, as every content and settings file is read.
/// Gives a list with the figures of each.
nlohmann::ordered_json MeasureYaml(const std::vector<int>& keys);

}  // namespace varnel::bench
