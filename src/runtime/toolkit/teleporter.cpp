/*
 * Moves the local user's rig and then raises `Teleported`; without a rig it throws, and the event
 * is not raised.
 */
#include "runtime/toolkit/teleporter.h"

#include "runtime/toolkit/tracked_rig.h"

namespace varnel {

REGISTER_TYPE(Teleporter);
REGISTER_TYPE(ArrivalPoint);

void Teleporter::Place(vec3 position, std::optional<quat> facing) {
    TrackedRig* rig = TrackedRig::Local();
    if (!rig) throw Error("'{}' finds no user to teleport", object().name());
    rig->PlaceAt(position, facing);
    Teleported();
}

}  // namespace varnel
