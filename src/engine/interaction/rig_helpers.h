#pragma once

#include "runtime/toolkit/interactable.h"
#include "runtime/toolkit/teleporter.h"

namespace varnel {

/// Switches the `BooleanAction` of its object on, some time after the scene has started.
class BooleanActionActivator : public Component {
public:
    /// In milliseconds.
    FIELD(int, delay, 2000);

protected:
    void OnStart() override { Activate(); }

private:
    Task Activate();
};

/// Ties the local rig's hands to a part's handles, in the `ObjectRelations` of its object.
class FillOrientationHandles : public Component {
public:
    FIELD(Ref<Object>, LeftOrientationHandle);
    FIELD(Ref<Object>, RightOrientationHandle);

protected:
    void OnCreate() override;
};

/// Makes its object follow another.
class FollowTransforms : public Component {
public:
    FIELD(Ref<Object>, FollowThis);
    FIELD(bool, followRotation, false);
    FIELD(bool, followPosition, false);

    vec3 initialPosition{0};

protected:
    void OnCreate() override { initialPosition = object().localPosition(); }
    void OnUpdate() override;
};

/// Keeps one rig alive across scenes.
class XR_Rig : public Component {
public:
    static inline Ref<XR_Rig> instance;

    FIELD(Ref<Teleporter>, teleporter);

protected:
    void OnCreate() override;
};

}  // namespace varnel
