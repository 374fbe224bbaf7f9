#pragma once

#include "runtime/toolkit/pointer.h"

namespace varnel {

/// Gives the keyboard to the field, tagged "InputField", that a pointer selects.
class EventPointHandler : public Component {
public:
    FIELD(Ref<Pointer>, pointer);

protected:
    void OnStart() override { pointer->Selected.Add(this, &EventPointHandler::OnSelected); }

private:
    void OnSelected(const PointerEventData& data);
};

}  // namespace varnel
