#pragma once

#include "runtime/multiplayer/messages.h"
#include "runtime/ui/text.h"

namespace varnel {

/// Tells the user in front of their eyes when the relay has gone, and that they go on alone.
class SessionNotice : public Component {
public:
    FIELD(Ref<Object>, card);
    FIELD(Ref<Text>, label);
    FIELD(std::string, lostText,
          "The connection to the others is lost. You go on alone, and they no longer see you.");

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void OnFailed(wire::Failure failure);

    /// When the relay was last found silent.
    double lostAt_ = -kInfinity;
    bool silent_ = false;
};

}  // namespace varnel
