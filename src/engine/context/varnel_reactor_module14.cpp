/*
 * Registers the context of module 14 and its clip bank.
 */
#include "engine/context/varnel_reactor_module14.h"

namespace varnel {

REGISTER_TYPE(VarnelReactor_Module14);
REGISTER_TYPE(Module14_Sound);

}  // namespace varnel
