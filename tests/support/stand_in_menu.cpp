#include "support/stand_in_menu.h"

namespace varnel {

REGISTER_TYPE(StandInMenu);

}  // namespace varnel
