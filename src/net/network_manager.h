#pragma once

#include <string>

#include "runtime/multiplayer/multiplayer.h"
#include "runtime/scene/component.h"

namespace varnel {

/// The menu's way into a session. It stands below `Platform`, and so stays for the whole run.
class NetworkManager : public Component {
public:
    static inline Ref<NetworkManager> Instance;

    ListenerList<> LobbyJoined;
    ListenerList<> RoomJoined;
    Event<> SceneLoaded;

    /// Connects to the relay, and goes on into its lobby.
    void StartTheGame();
    /// An empty name does nothing.
    void Createroom(const std::string& CreateRoom);
    void Joinroom(const std::string& JoinRoom) { Multiplayer::Get().JoinRoom(JoinRoom); }
    /// Has everybody in the room load the scene, and raises `SceneLoaded` once it runs here.
    void ChangeScene(const std::string& sceneName);
    /// Makes a template's object on every participant. Null on all but the master.
    Object* InstantiateTemplate(const std::string& name, float px = 0, float py = 0, float pz = 0,
                                float rx = 0, float ry = 0, float rz = 0, float rw = 1);

    void OnConnectedToMaster() { Multiplayer::Get().JoinLobby(); }
    void OnJoinedLobby();

protected:
    void OnCreate() override;

private:
    void OnJoinedRoom();
    Task SceneLoading();
};

}  // namespace varnel
