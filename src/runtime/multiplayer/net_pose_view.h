#pragma once

#include <optional>

#include "runtime/multiplayer/net_view.h"

namespace varnel {

/// Streams its object's pose in the world from the view's owner. The other copies ease to each pose
/// that arrives; while none does, they can be moved like any object.
class NetPoseView : public NetObserved {
public:
    NetValues WriteState() const override;
    void ReadState(const NetValues& state) override;
    void Validate() override;

protected:
    void OnUpdate() override;
    void OnDisable() override { Arrive(); }

private:
    struct Move {
        Pose from;
        Pose to;
        float done = 0;
    };

    void Arrive();

    std::optional<Move> move_;
};

}  // namespace varnel
