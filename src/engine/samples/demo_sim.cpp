#include "engine/samples/demo_sim.h"

namespace varnel {

REGISTER_TYPE(DemoSim);

}  // namespace varnel
