#pragma once

#include "runtime/toolkit/pointer.h"
#include "runtime/toolkit/teleporter.h"

namespace varnel {

/// An arc that shows while the stick is pushed forward. Letting the stick go teleports the user to
/// where it ends, if one can stand there and it is on the user's level.
class CurvedPointer : public Pointer {
public:
    FIELD(Ref<Teleporter>, teleporter);

protected:
    void OnUpdate() override;

private:
    void Aim();

    AnalogSwitch stick_;
    std::optional<vec3> destination_;
};

}  // namespace varnel
