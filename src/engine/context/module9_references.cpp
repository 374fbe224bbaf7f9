/*
 * Registers the clip bank of module 9 with the type registry.
 */
#include "engine/context/module9_references.h"

namespace varnel {

REGISTER_TYPE(Module9_Sound);

}  // namespace varnel
