/*
 * Takes the menu through a multiplayer session, from connecting to the lobby to the scene of a
 * created or joined room. A stage asks the network for something and leaves one handler in
 * `sessionAnswer_` for the reply. `sessionScreen_` tells the two roads apart and is also the
 * screen that a failure leads back to. The side that creates the room changes the scene and places
 * the simulation in it, while the joining side only waits. Failures and a trainer's departure come
 * in through the listeners of `SetupSessionEvents`.
 */
#include <algorithm>
#include <cctype>

#include "engine/context/sim_script.h"
#include "menu/main_menu_manager.h"
#include "net/network_manager.h"
#include "platform/platform_functions.h"
#include "runtime/scene/scene.h"

namespace varnel {
namespace {

// Codes have neither small letters nor spaces, so these can only be slips.
std::string AsRoomCode(std::string typed) {
    // Typed as "ab 3d", a code becomes "AB3D". Only the space character goes; a tab would stay.
    std::erase(typed, ' ');
    // `toupper` is undefined for a negative `char`, hence the detour through `unsigned char`.
    for (char& letter : typed)
        letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return typed;
}

}  // namespace

void MainMenuManager::SetupSessionEvents() {
    uiFunctions->OnStartMultiplayerSessionPressed.Add(this,
                                                      &MainMenuManager::OnStartSessionPressed);
    uiFunctions->OnJoinMultiplayerSessionPressed.Add(this, &MainMenuManager::OnJoinSessionPressed);
    Multiplayer& service = Multiplayer::Get();
    // Scenes and templates are allowed by name from `simListItems`, so the list has to be filled
    // before this runs.
    for (const SimListItem& item : simListItems) {
        service.AllowScene(item.sceneName);
        service.AllowTemplate(item.simTemplate.name, Multiplayer::Kind::Common);
    }
    service.Failed.Add(this, &MainMenuManager::OnSessionFailed);
    service.ParticipantLeft.Add(this, [this, &service](ParticipantId participant) {
        if (participant == service.master()) OnTrainerLeft();
    });
}

// `index` is used unchecked here, as `OnSceneSelected` has tested its range. The code is made
// before connecting, and `OnStartSessionPressed` later creates the room under it.
void MainMenuManager::PrepareSession(int index) {
    log::Info("Multiplayer");
    inviteCodeText->text = PlatformFunctions::GenerateRandomRoomName();
    trainingNameText->text = simListItems[index].simName;
    selectedSimIndex = index;
    ConnectFrom(e_ScreenNames::simList);
}

void MainMenuManager::OnJoinSessionPressed() {
    ConnectFrom(e_ScreenNames::joinSession);
}

void MainMenuManager::ConnectFrom(e_ScreenNames screen) {
    sessionScreen_ = screen;
    Platform::Instance->multiplayerEnabled = true;
    errorPanel->SetActive(false);
    OpenScreen(e_ScreenNames::loading);
    NetworkManager::Instance->StartTheGame();
    AwaitInSession(NetworkManager::Instance->LobbyJoined, &MainMenuManager::OnLobbyJoined);
}

template <class List>
void MainMenuManager::AwaitInSession(List& list, void (MainMenuManager::*handler)()) {
    // At most one answer is awaited: the former handler goes first, so a late reply to an
    // abandoned stage calls nothing.
    sessionAnswer_.Remove();
    sessionAnswer_ = list.Once(this, handler);
}

void MainMenuManager::OnLobbyJoined() {
    if (sessionScreen_ == e_ScreenNames::simList) {
        simListTitle->text = multiplayerTrainerText;
        return OpenScreen(e_ScreenNames::startSession);
    }
    log::Info("Lobby joined");
    NetworkManager::Instance->Joinroom(AsRoomCode(joinSessionCodeText->text()));
    AwaitInSession(NetworkManager::Instance->RoomJoined, &MainMenuManager::AwaitScene);
}

void MainMenuManager::OnStartSessionPressed() {
    errorPanel->SetActive(false);
    NetworkManager::Instance->Createroom(inviteCodeText->text);
    AwaitInSession(NetworkManager::Instance->RoomJoined, &MainMenuManager::OnRoomJoined);
    OpenScreen(e_ScreenNames::loading);
}

void MainMenuManager::OnRoomJoined() {
    log::Info("{}", selectedSimIndex);
    NetworkManager::Instance->ChangeScene(simListItems[selectedSimIndex].sceneName);
    AwaitScene();
    AwaitInSession(NetworkManager::Instance->SceneLoaded, &MainMenuManager::OnSessionSceneLoaded);
}

// The room's scene is on its way and cannot be called off, so the tabs go.
void MainMenuManager::AwaitScene() {
    prologueVO->StopVoiceOverSet();
    bottomPanel->SetActive(false);
}

void MainMenuManager::OnSessionSceneLoaded() {
    try {
        onSceneLoaded();
    } catch (const std::exception& failure) {
        // An exception must not leave the user in a scene without its simulation, so it is treated
        // like a failed session.
        log::Error("{}", failure.what());
        ReturnIfStranded(wire::Failure::OtherContent);
    }
}

void MainMenuManager::OnSessionFailed(wire::Failure failure) {
    // Past the menu there is no session screen to reopen, so only a return to the menu is weighed.
    if (SceneLoader::Get().sceneName() != MainMenuSceneName) return ReturnIfStranded(failure);
    if (failure == wire::Failure::RoomExists) {
        // A taken room name does not end the session: a fresh code is shown, and the user can
        // press start again.
        sessionAnswer_.Remove();
        inviteCodeText->text = PlatformFunctions::GenerateRandomRoomName();
        OpenScreen(e_ScreenNames::startSession);
    } else {
        LeaveSession();
        // `AwaitScene` may have hidden the tabs already.
        bottomPanel->SetActive(true);
        OpenScreen(sessionScreen_);
    }
    const bool joining = sessionScreen_ == e_ScreenNames::joinSession;
    ShowError(joining && failure == wire::Failure::NoSuchRoom ? noSessionText.c_str()
                                                              : Describe(failure));
}

// Once the run has been started each goes on with it. Before that nobody else can start it.
void MainMenuManager::OnTrainerLeft() {
    const SimScript* sim = SceneLoader::Get().sceneName() == MainMenuSceneName
                               ? nullptr
                               : Scene::Get().root().FindInChildren<SimScript>();
    if (!sim) return ReturnIfStranded(wire::Failure::NoSuchRoom);
    if (sim->started()) return;
    log::Warning("The trainer has left before the start");
    BackToMainMenu();
    ShowError(trainerLeftText.c_str());
}

// A run that has begun goes on alone, and its exit button leads back. One that has not would wait
// for a start that nobody can give any more.
void MainMenuManager::ReturnIfStranded(wire::Failure failure) {
    if (SceneLoader::Get().sceneName() == MainMenuSceneName) return;
    if (const SimScript* sim = Scene::Get().root().FindInChildren<SimScript>();
        sim && sim->started())
        return;
    BackToMainMenu();
    ShowError(Describe(failure));
}

// The awaited answer goes with the connection, so a reply still on its way cannot move the menu
// on.
void MainMenuManager::LeaveSession() {
    sessionAnswer_.Remove();
    Multiplayer::Get().GoOffline();
}

}  // namespace varnel
