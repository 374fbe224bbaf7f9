#pragma once

#include "runtime/multiplayer/messages.h"
#include "runtime/ui/text.h"

namespace varnel {

/// Tells the user in front of their eyes when the relay of their session falls silent, and again
/// when it has been given up and they go on alone.
class SessionNotice : public Component {
public:
    FIELD(Ref<Object>, card);
    FIELD(Ref<Text>, label);
    FIELD(std::string, lostText,
          "The connection to the others is lost. Until it is back, they no longer see you.");
    FIELD(std::string, endedText,
          "The session has ended: the others cannot be reached. You go on alone.");

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void OnFailed(wire::Failure failure);

    /// When the relay was last found silent, or the session ended.
    double lostAt_ = -kInfinity;
    bool silent_ = false;
    /// Whether the user was in a room in the frame before: only then is there a session to lose.
    bool inRoom_ = false;
};

}  // namespace varnel
