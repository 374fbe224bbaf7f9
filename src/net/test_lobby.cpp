/*
 * Drives the lobby's panels and hands the typed room names to the shared NetworkManager, which
 * must exist before a button is pressed. Failures come back through OnFailed, which opens the
 * error panel only for an attempt to create a room.
 */
#include "net/test_lobby.h"

#include "runtime/runtime.h"

namespace varnel {

REGISTER_TYPE(UI);

void UI::StartButton() {
    NetworkManager& network = *NetworkManager::Instance;
    network.StartTheGame();
    startPanel->SetActive(false);
    loadingPanel->SetActive(true);
    network.OnConnectedToMaster();
    network.OnJoinedLobby();
    loadingPanel->SetActive(false);
    lobbyPanel->SetActive(true);
}

void UI::QuitGame() {
    Runtime::Get().Quit();
}

void UI::CreateRoom() {
    creating_ = true;
    NetworkManager::Instance->Createroom(create->text());
}

void UI::JoinRoom() {
    // Cleared before joining, so that a refused join is not reported as a failed creation.
    creating_ = false;
    NetworkManager::Instance->Joinroom(join->text());
}

void UI::OnFailed(wire::Failure failure) {
    // Reading the flag also clears it, so one attempt shows at most one error.
    if (!std::exchange(creating_, false)) return;
    errorText->text = fmt::format("Failed to Create Room: {}", Describe(failure));
    errorPanel->SetActive(true);
}

void UI::CloseErrorScreen() {
    errorPanel->SetActive(false);
    lobbyPanel->SetActive(true);
}

}  // namespace varnel
