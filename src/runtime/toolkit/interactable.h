#pragma once

#include <optional>
#include <string>

#include "runtime/core/tween.h"
#include "runtime/toolkit/interactor.h"

namespace varnel {

/// Tells, for a hand's object, the handle of a part that comes to lie in that hand.
class ObjectRelations : public Component {
public:
    std::vector<std::pair<Ref<Object>, Ref<Object>>> relations;
};

/// A part that hands touch and take by the solid colliders on and below its object.
class Interactable : public Listed<Interactable> {
public:
    /// The part that a collider belongs to, or null.
    static Interactable* Of(const Collider& collider);

    /// Snap zones take parts by their kind.
    FIELD(std::string, kind);
    /// Whether it goes with the hand. The handle of a drive or a joint is moved by that instead.
    FIELD(bool, followsHand, true);
    /// Whether it falls when let go. Any other part stays where it is.
    FIELD(bool, falls, false);
    /// Whether, let go anywhere but a zone that takes it, it goes back to where it waited: for a
    /// part that has nothing to rest on but its seat and what it waited on.
    FIELD(bool, goesBack, false);
    /// The object below which its models stand.
    FIELD(Ref<Object>, meshContainer);
    /// With these, the part turns so that the handle for the grabbing hand lies in it.
    FIELD(Ref<ObjectRelations>, orientationHandles);
    /// What it lies on at first: shown with the part, and cleared away once that is seated.
    FIELD(Ref<Object>, stand);
    FIELD(bool, grabAllowed, true);

    /// Raised each time it comes into view, so that what it is brought to can come with it.
    FIELD(Event<>, Shown);
    FIELD(Event<Interactor&>, Touched);
    FIELD(Event<Interactor&>, Untouched);
    FIELD(Event<Interactor&>, Grabbed);
    FIELD(Event<Interactor&>, Ungrabbed);

    /// A hand that holds it keeps it.
    void DisableGrab() { grabAllowed = false; }
    void EnableGrab() { grabAllowed = true; }
    bool grabEnabled() const { return grabAllowed; }
    void DisableTouch() { touchAllowed_ = false; }
    void EnableTouch() { touchAllowed_ = true; }
    /// Locks it while another participant has it, whatever a step allows. A hand here loses it.
    void SetInOtherHands(bool taken);
    bool touchable() const { return running() && touchAllowed_ && !inOtherHands_; }
    /// Whether a hand could take it now.
    bool grabbable() const { return touchable() && grabAllowed && !gliding(); }

    bool grabbed() const { return static_cast<bool>(holder_); }
    /// The hand that holds it, or null.
    Interactor* holder() const { return holder_.get(); }
    /// Takes it out of the hand that holds it, as if that had let go.
    void Ungrab();
    SCENE_ACTION(Ungrab);

    /// Eases it to a pose in the world. It cannot be taken on the way.
    Tween& GlideTo(const Pose& pose);
    bool gliding() const { return glide_.running(); }
    /// Its running solid colliders, and the box in the world round them.
    std::vector<Collider*> colliders() const;
    Bounds bounds() const;

    void Validate() override;

protected:
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    friend class Interactor;

    void Grab(Interactor& hand);
    void Release();
    void SetFalling(bool falling);
    bool OutOfReach(bool justLetGo) const;
    bool InsideFixedPart() const;
    Task ReturnWhenLost();

    Ref<Interactor> holder_;
    Pose inHand_;
    /// Where the user found it, and where they last left it.
    Pose start_;
    std::optional<vec3> leftAt_;
    Tween glide_;
    Task watch_;
    bool touchAllowed_ = true;
    bool inOtherHands_ = false;
};

}  // namespace varnel
