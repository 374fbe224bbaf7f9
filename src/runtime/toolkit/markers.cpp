/*
 * Registers the two marker types, which have no behaviour of their own.
 */
#include "runtime/toolkit/markers.h"

namespace varnel {

REGISTER_TYPE(PushTarget);
REGISTER_TYPE(WorkSurface);

}  // namespace varnel
