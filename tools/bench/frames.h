#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace varnel::bench {

/// Plays these simulations, or without any all of the menu's, each in a process of its own. Gives a
/// list with the figures of each.
nlohmann::ordered_json MeasureFrames(std::vector<std::string> ids);

}  // namespace varnel::bench
