#pragma once

#include <nlohmann/json.hpp>

namespace varnel::bench {

/// Has a relay, as it is deployed, bear two kinds of clients that would have it hold ever more:
/// masters that load more parts and states than a room keeps, and clients whose reliable channel
/// stalls behind a message too big. Each kind keeps coming back for so many seconds. Gives the
/// relay's resident memory during and after each, and the delays of an honest session of four
/// meanwhile.
nlohmann::ordered_json MeasureRelayMemory(double seconds);

}  // namespace varnel::bench
