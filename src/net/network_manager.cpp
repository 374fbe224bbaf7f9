/*
 * Turns the multiplayer service's events into the game's own and passes requests on to the
 * service. StartTheGame connects, the connected event joins the lobby, and a room can then be
 * created or joined. ChangeScene starts a load and follows its progress frame by frame.
 */
#include "net/network_manager.h"

#include "platform/platform.h"
#include "runtime/core/clock.h"

namespace varnel {

REGISTER_TYPE(NetworkManager);

void NetworkManager::OnCreate() {
    // A second instance leaves before it subscribes, so the service's events reach only the first.
    if (Instance) return;
    Instance = this;
    Multiplayer& service = Multiplayer::Get();
    service.Connected.Add(this, &NetworkManager::OnConnectedToMaster);
    service.LobbyJoined.Add(this, &NetworkManager::OnJoinedLobby);
    service.RoomJoined.Add(this, &NetworkManager::OnJoinedRoom);
}

void NetworkManager::StartTheGame() {
    Multiplayer& service = Multiplayer::Get();
    // The role is set before connecting, and is left as it was when there is no platform.
    if (Platform::Instance) service.role = static_cast<int32_t>(Platform::Instance->userRole.Get());
    service.Connect();
    log::Info("Connected To Server");
}

void NetworkManager::OnJoinedLobby() {
    LobbyJoined();
    log::Info("Joined Lobby");
}

void NetworkManager::Createroom(const std::string& CreateRoom) {
    if (!CreateRoom.empty()) Multiplayer::Get().CreateRoom(CreateRoom);
}

void NetworkManager::OnJoinedRoom() {
    RoomJoined();
    log::Info("Player Joined Room");
}

void NetworkManager::ChangeScene(const std::string& sceneName) {
    Multiplayer::Get().LoadScene(sceneName);
    SceneLoading();
}

Task NetworkManager::SceneLoading() {
    const Multiplayer& service = Multiplayer::Get();
    while (service.loadProgress() != 1) {
        log::Info("Scene Loaded{:.2f}", service.loadProgress());
        co_await NextFrame();
    }
    // A user who has left the room while the scene loaded gets no SceneLoaded.
    if (service.inRoom()) SceneLoaded();
}

Object* NetworkManager::InstantiateTemplate(const std::string& name, float px, float py, float pz,
                                            float rx, float ry, float rz, float rw) {
    if (!Multiplayer::Get().IsMaster()) return nullptr;
    log::Info("Sim Spawned");
    // The rotation is given with w first: the default arguments become {1, 0, 0, 0}, which is no
    // rotation.
    return &Multiplayer::Get().Instantiate(name, {.pose = Pose{{px, py, pz}, {rw, rx, ry, rz}}});
}

}  // namespace varnel
