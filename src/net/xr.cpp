#include "net/xr.h"

namespace varnel {

REGISTER_TYPE(XR);

}  // namespace varnel
