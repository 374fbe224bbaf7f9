/*
 * Registers the clip asset of module 7, leaving the header free of definitions.
 */
#include "engine/context/module7_references.h"

namespace varnel {

REGISTER_TYPE(Module7_Sound);

}  // namespace varnel
