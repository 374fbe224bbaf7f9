#pragma once

#include <initializer_list>
#include <vector>

#include "engine/interaction/object_highlighter.h"

// The plain things that steps do to the objects of a scene.
namespace varnel {

/// One or more objects, each named by a reference to itself or to one of its components:
/// `sim->cloth`, `{sim->left, sim->right}` or a list of the context.
class Objects : public std::vector<Ref<Object>> {
public:
    Objects() = default;
    Objects(std::initializer_list<Ref<Object>> objects) : vector(objects) {}
    template <class T>
    Objects(const Ref<T>& one) : vector(1, Ref<Object>(one)) {}
    template <class T>
    Objects(const std::vector<Ref<T>>& list) : vector(list.begin(), list.end()) {}
};

Objects ChildrenOf(const Ref<Object>& container);

void Show(const Objects& objects);
/// A pulse goes on while its object is hidden.
void Hide(const Objects& objects);

/// Starts an endless pulse, of a second a swing, on the first highlighter on or below each object.
void Pulse(const Objects& objects);
void StopPulse(const Objects& objects);
/// Shows the marks of target places, and pulses them.
void ShowAndPulse(const Objects& marks);
void StopPulseAndHide(const Objects& marks);

/// Switch every collider on the objects and their active children.
void CheckColliderON(const Objects& objects);
void CheckColliderOFF(const Objects& objects);

}  // namespace varnel
