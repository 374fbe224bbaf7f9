/*
 * Registers the clip asset of module 6 in a single source file.
 */
#include "engine/context/module6_references.h"

namespace varnel {

REGISTER_TYPE(Module6_Sound);

}  // namespace varnel
