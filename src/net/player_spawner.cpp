/*
 * Spawns the local rig when the scene's spawner is created, in one of three ways: from the named
 * template without a platform, from the solo template outside a session, or through the
 * multiplayer service in a room.
 */
#include "net/player_spawner.h"

#include "platform/platform.h"
#include "runtime/multiplayer/multiplayer.h"

namespace varnel {
namespace {

constexpr const char* kRig = "PlayerRig";

}  // namespace

REGISTER_TYPE(PlayerSpawner);

void PlayerSpawner::OnCreate() {
    Instance = this;
    SceneLoader& loader = SceneLoader::Get();
    if (!Platform::Instance) {
        localPlayer = loader.Instantiate(Template{kRig}, {.pose = object().pose(), .id = kRig});
    } else if (!InSession()) {
        // The solo rig is placed by its parent, not by the spawner's own pose.
        localPlayer = loader.Instantiate(SoloPlayerRig, {.parent = &*SpawnPosition, .id = kRig});
    } else if (Multiplayer& service = Multiplayer::Get(); service.inRoom()) {
        // In a session but not in a room nothing is spawned, and localPlayer stays empty.
        log::Info("Player Spawned");
        service.AllowTemplate(kRig, Multiplayer::Kind::Rig);
        localPlayer = service.Instantiate(kRig, {.pose = object().pose(), .id = kRig});
    }
}

}  // namespace varnel
