/*
 * Declares a lobby whose buttons are scene actions and whose panels are bound by the scene. It
 * listens for the service's failures from its creation on.
 */
#pragma once

#include "net/network_manager.h"
#include "runtime/ui/input_field.h"

namespace varnel {

/// A bare lobby for trying rooms out without the main menu.
class UI : public Component {
public:
    FIELD(Ref<Object>, startPanel);
    FIELD(Ref<Object>, loadingPanel);
    FIELD(Ref<Object>, lobbyPanel);
    FIELD(Ref<Object>, errorPanel);
    FIELD(Ref<InputField>, create);
    FIELD(Ref<InputField>, join);
    FIELD(Ref<Text>, errorText);

    void StartButton();
    void QuitGame();
    void CreateRoom();
    void JoinRoom();
    void CloseErrorScreen();
    SCENE_ACTION(StartButton);
    SCENE_ACTION(QuitGame);
    SCENE_ACTION(CreateRoom);
    SCENE_ACTION(JoinRoom);
    SCENE_ACTION(CloseErrorScreen);

protected:
    void OnCreate() override { Multiplayer::Get().Failed.Add(this, &UI::OnFailed); }

private:
    void OnFailed(wire::Failure failure);

    // Whether the last room request was to create one; OnFailed tells the two kinds of request
    // apart by it.
    bool creating_ = false;
};

}  // namespace varnel
