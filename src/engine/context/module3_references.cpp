#include "engine/context/module3_references.h"

namespace varnel {

REGISTER_TYPE(Module3_Sound);

}  // namespace varnel
