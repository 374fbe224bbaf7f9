#pragma once

#include <nlohmann/json.hpp>

namespace varnel::bench {

struct RelayLoad {
    /// How long everybody moves and speaks, in seconds.
    double seconds = 15;
    int rooms = 100;
    int roomSize = 4;
    /// A room so large that the relay has to be let to hold it.
    int largeRoom = 32;
    /// The processes that play the participants.
    int workers = 4;
};

/// Loads a relay on the loopback, beside a bare forwarder that bears the same load at the same
/// time, and then a single large room. Gives one object with the figures.
nlohmann::ordered_json MeasureRelay(const RelayLoad& load);

}  // namespace varnel::bench
