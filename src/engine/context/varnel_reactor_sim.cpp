/*
 * Registers the one context that joins the reference groups of the modules inside the reactor.
 */
#include "engine/context/varnel_reactor_sim.h"

namespace varnel {

REGISTER_TYPE(VarnelReactor_Sim);

}  // namespace varnel
