/*
 * Moves a scroll area in answer to four buttons, and its content directly in answer to the mouse.
 * The position runs from 1 at the top to 0 at the bottom.
 */
#include "engine/ui/vr_scroll_view.h"

#include "runtime/xr/input.h"

namespace varnel {
namespace {

constexpr vec3 kMouseStep{0, 140, 0};

}  // namespace

REGISTER_TYPE(VRScrollView);

void VRScrollView::OnStart() {
    // Found first, as all four handlers work on it.
    scrollRect = object().GetInChildren<ScrollArea>();
    minScrollButton->ButtonPressed.Add(this, [this] { scrollRect->SetVerticalPosition(1); });
    maxScrollButton->ButtonPressed.Add(this, [this] { scrollRect->SetVerticalPosition(0); });
    scrollUpButton->ButtonPressed.Add(this, [this] { Scroll(1); });
    scrollDownButton->ButtonPressed.Add(this, [this] { Scroll(-1); });
}

void VRScrollView::Scroll(float direction) {
    // One row is a share of the whole list: with 20 rows and a sensitivity of 1, a press moves by
    // 0.05. An empty list counts as one row, which avoids a division by zero.
    const auto rows =
        static_cast<float>(std::max<size_t>(scrollRect->content->children().size(), 1));
    scrollRect->SetVerticalPosition(scrollRect->verticalPosition() +
                                    direction * scrollSensitivity / rows);
}

void VRScrollView::OnUpdate() {
    const DevelopmentKeys& mouse = Input::Get().frame().development;
    if (mouse.leftMouseReleased) Content->SetLocalPosition(Content->localPosition() + kMouseStep);
    if (mouse.rightMouseReleased) Content->SetLocalPosition(Content->localPosition() - kMouseStep);
}

}  // namespace varnel
