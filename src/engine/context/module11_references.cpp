#include "engine/context/module11_references.h"

namespace varnel {

REGISTER_TYPE(Module11_Sound);

}  // namespace varnel
