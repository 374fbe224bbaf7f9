/*
 * Registers the clip asset of module 4 from a source file, so that including the header does not
 * repeat it.
 */
#include "engine/context/module4_references.h"

namespace varnel {

REGISTER_TYPE(Module4_Sound);

}  // namespace varnel
