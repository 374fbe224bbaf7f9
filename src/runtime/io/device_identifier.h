#pragma once

#include <string>

namespace varnel {

/// The name by which the training platform knows this computer. It stays the same from run to run,
/// and the system's own identifier cannot be told from it.
std::string DeviceIdentifier();

}  // namespace varnel
