#pragma once

#include "runtime/scene/component.h"

namespace varnel {

/// Puts the local user somewhere else at once.
class Teleporter : public Component {
public:
    /// The user keeps their heading.
    void Teleport(vec3 position) { Place(position, std::nullopt); }
    /// The user faces as the anchor does.
    void Teleport(const Object& anchor) { Place(anchor.position(), anchor.rotation()); }

    FIELD(Event<>, Teleported);

private:
    void Place(vec3 position, std::optional<quat> facing);
};

/// Where the user stands when the object that it belongs to comes into the scene.
class ArrivalPoint : public Teleporter {
protected:
    void OnStart() override { Teleport(object()); }
};

}  // namespace varnel
