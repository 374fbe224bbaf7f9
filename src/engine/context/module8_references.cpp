/*
 * Registers the clip bank of module 8 with the type registry.
 */
#include "engine/context/module8_references.h"

namespace varnel {

REGISTER_TYPE(Module8_Sound);

}  // namespace varnel
