#pragma once

#include "runtime/ui/image.h"
#include "runtime/voice/voice_view.h"

namespace varnel {

/// Shows the image on its object while a participant is speaking.
class VoiceActivatedIcon : public Component {
public:
    FIELD(Ref<VoiceView>, voiceView);

protected:
    void OnStart() override { icon = object().Get<Image>(); }
    void OnUpdate() override { icon->SetEnabled(voiceView->IsSpeaking()); }

private:
    Ref<Image> icon = Ref<Image>::ForField("icon");
};

}  // namespace varnel
