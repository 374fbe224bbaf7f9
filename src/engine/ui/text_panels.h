#pragma once

#include <string>

#include "engine/ui/vr_button.h"

namespace varnel {

/// A panel with a header and one instruction.
class UIPanel : public Component {
public:
    FIELD(Ref<Text>, headerText);
    FIELD(Ref<Text>, instructionTitleText);
    FIELD(Ref<Text>, instructionContentText);
    FIELD(Ref<VRButton>, nextButton);
    FIELD(Ref<VRButton>, menuButton);

    void Init() {}
    void UpdateHeader(const std::string& header) { headerText->text = header; }
    void UpdateInstruction(const std::string& title, const std::string& content);
    void UpdateInstruction(const std::string& content) { UpdateInstruction("", content); }
    SCENE_ACTION(UpdateHeader);
};

/// A panel whose instruction has a picture.
class UIPanelWithIcon : public UIPanel {
public:
    FIELD(Ref<Image>, instructionIcon);

    void UpdateInstructionicon(std::shared_ptr<const Texture> sprite) {
        instructionIcon->sprite = std::move(sprite);
    }
};

/// Shows the value of a drive, or the two of a joystick, with one decimal.
class DisplayScript : public Component {
public:
    DisplayScript();

    FIELD(Ref<Text>, description);

    void OnValueChanged(float value);
    void OnValueChanged(float first, float second);
};

}  // namespace varnel
