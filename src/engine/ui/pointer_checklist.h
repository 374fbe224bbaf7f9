#pragma once

#include <string>
#include <vector>

#include "runtime/toolkit/pointer.h"
#include "runtime/ui/text.h"

namespace varnel {

/// Fixed texts that the user pages through by selecting something tagged "Next" with the ray.
class PointerChecklist : public Component {
public:
    using UIEvent = Event<int>;

    FIELD(Ref<Text>, instruct);
    FIELD(Ref<Pointer>, straightPointer);

    /// Past the last text it goes on counting, and that text stays.
    void ShowNext_Text(const PointerEventData& data);

protected:
    PointerChecklist(UIEvent& next, std::vector<std::string> texts)
        : next_(next), Instructions(std::move(texts)) {}

    void OnCreate() override;

private:
    UIEvent& next_;
    std::vector<std::string> Instructions;
    int count = 0;
};

/// The checklist before the KX tray goes in.
class UI_Handler : public PointerChecklist {
public:
    /// With the number of pages turned.
    static inline UIEvent UI_Next;

    UI_Handler();
};

}  // namespace varnel
