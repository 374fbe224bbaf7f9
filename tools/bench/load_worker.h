#pragma once

#include <nlohmann/json.hpp>

#include "bench/load_participant.h"

namespace varnel::bench {

/// A room of participants on one server.
struct RoomPlan {
    RelayAddress server;
    bool bare = false;
    uint32_t number = 0;
    int participants = 0;
    bool decodes = true;
};

/// When the load starts and ends, on the clock that all processes share.
struct LoadWindow {
    double start = 0;
    double end = 0;
};

/// Runs these rooms in this process. Once all are in, it writes a byte to `out` and reads the
/// window from `in`; after the window, and the stragglers, it writes what it found to `out`.
void RunRooms(const std::vector<RoomPlan>& plans, const std::vector<CodedSpeech>& speech, int in,
              int out);

/// The seconds since an arbitrary point in the past, the same for all processes.
double SharedSeconds();

}  // namespace varnel::bench
