#include "engine/context/module10_references.h"

namespace varnel {

REGISTER_TYPE(Module10_Sound);

}  // namespace varnel
