/*
 * Registers the lamp and the scene's overall light as types.
 */
#include "runtime/render/lighting.h"

namespace varnel {

REGISTER_TYPE(Light);
REGISTER_TYPE(Environment);

}  // namespace varnel
