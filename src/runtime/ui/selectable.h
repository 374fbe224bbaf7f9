#pragma once

#include "runtime/toolkit/pointer_target.h"
#include "runtime/ui/image.h"

namespace varnel {

/// An element that answers the ray and a fingertip, within the `Image` of its object.
class Selectable : public PointerTarget {
public:
    FIELD(bool, interactable, true);

    bool Exposed() const override;
    void OnHover(bool entered) override;
    void OnPress(const Ray& ray) override;
    void OnRelease(bool clicked) override;
    void OnScroll(float rows) override;

    void Validate() override { image_ = object().Get<Image>(); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

protected:
    void OnCreate() override;
    void OnDisable() override;

    /// A ray was pressed and released on it, or a finger has just touched it.
    virtual void Click() {}
    /// How far its trigger stands out from the canvas. A deeper one is in front of the others.
    virtual float depth() const { return 20; }
    virtual void ShowState();

    /// Where a ray meets its plane, in its own units from its middle.
    vec2 PointOf(const Ray& ray) const;
    Image& image() const { return *image_; }
    bool pressed() const { return pressed_; }

private:
    Ray FingerRay() const;

    Ref<Image> image_;
    Ref<Collider> finger_;
    int hovers_ = 0;
    bool pressed_ = false;
};

}  // namespace varnel
