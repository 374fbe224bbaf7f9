/*
 * Registers the icon's type; its behaviour stands inline in the class.
 */
#include "net/voice_activated_icon.h"

namespace varnel {

REGISTER_TYPE(VoiceActivatedIcon);

}  // namespace varnel
