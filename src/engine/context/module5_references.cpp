/*
 * Registers the clip asset of module 5 once, outside the header that other sources include.
 */
#include "engine/context/module5_references.h"

namespace varnel {

REGISTER_TYPE(Module5_Sound);

}  // namespace varnel
