#pragma once

#include <nlohmann/json.hpp>

namespace varnel::bench {

/// Has one participant speak to another through a relay for so many seconds, with the speaker and
/// the listener at a headset's and at a desk's frame rates. Gives the delays and the losses.
nlohmann::ordered_json MeasureVoice(double seconds);

}  // namespace varnel::bench
