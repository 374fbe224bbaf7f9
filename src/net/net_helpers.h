#pragma once

#include "runtime/multiplayer/net_view.h"
#include "runtime/physics/rigid_body.h"
#include "runtime/ui/text.h"

namespace varnel {

/// Streams whether its object's body is kinematic.
class NetRigidbodyView : public NetObserved {
public:
    NetValues WriteState() const override { return {rb->kinematic}; }
    void ReadState(const NetValues& state) override { rb->kinematic = ValueAt<bool>(state, 0); }
    void Validate() override { rb = object().Get<RigidBody>(); }

private:
    Ref<RigidBody> rb;
};

/// Gives its object a random colour, the same on every participant.
class ChangeColor : public Component {
public:
    void Validate() override;

protected:
    void OnStart() override;

private:
    void ChangeColour(const NetCall& call);

    Ref<NetView> netView;
};

/// Shows the code of the room and how many are in it, on a card that is hidden outside one.
class RoomCard : public Component {
public:
    FIELD(Ref<Object>, card);
    FIELD(Ref<Text>, label);

protected:
    void OnUpdate() override;
};

/// Placeholders that scenes may carry.
class AnalyticsManager : public Component {};
class dwsfrwrf : public Component {};

}  // namespace varnel
