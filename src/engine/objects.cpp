/*
 * Applies one switch or pulse call to each object of a list, in list order, so an empty list does
 * nothing.
 */
#include "engine/objects.h"

#include "runtime/physics/collider.h"

namespace varnel {

Objects ChildrenOf(const Ref<Object>& container) {
    Objects children;
    for (const auto& child : container->children()) children.emplace_back(*child);
    return children;
}

void Show(const Objects& objects) {
    for (const Ref<Object>& object : objects) object->SetActive(true);
}

void Hide(const Objects& objects) {
    for (const Ref<Object>& object : objects) object->SetActive(false);
}

void Pulse(const Objects& objects) {
    for (const Ref<Object>& object : objects) {
        // The highlighter is looked up at each call, so the list may name a parent of the object
        // that carries it.
        object->GetInChildren<ObjectHighlighter>().Pulse();
    }
}

void StopPulse(const Objects& objects) {
    for (const Ref<Object>& object : objects)
        object->GetInChildren<ObjectHighlighter>().StopPulse();
}

void ShowAndPulse(const Objects& marks) {
    Show(marks);
    Pulse(marks);
}

void StopPulseAndHide(const Objects& marks) {
    // Hiding alone would leave the pulse running on the hidden mark.
    StopPulse(marks);
    Hide(marks);
}

void CheckColliderON(const Objects& objects) {
    for (const Ref<Object>& object : objects) EnableColliders(*object, true);
}

void CheckColliderOFF(const Objects& objects) {
    for (const Ref<Object>& object : objects) EnableColliders(*object, false);
}

}  // namespace varnel
