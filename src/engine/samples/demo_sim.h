#pragma once

#include "engine/context/sim_script.h"

namespace varnel {

/// The context of the sample steps.
class DemoSim : public SimScript {};

}  // namespace varnel
