/*
 * Writes titles, instructions and formatted values into the text components assigned in the scene.
 */
#include "engine/ui/text_panels.h"

namespace varnel {

REGISTER_TYPE(UIPanel);
REGISTER_TYPE(UIPanelWithIcon);
REGISTER_TYPE(DisplayScript);

void UIPanel::UpdateInstruction(const std::string& title, const std::string& content) {
    instructionTitleText->text = title;
    instructionContentText->text = content;
}

DisplayScript::DisplayScript() {
    // Both overloads share a name, so a typed pointer has to pick each one. They are declared
    // under one action name and differ in their parameters.
    void (DisplayScript::*one)(float) = &DisplayScript::OnValueChanged;
    void (DisplayScript::*two)(float, float) = &DisplayScript::OnValueChanged;
    DeclareAction("OnValueChanged", this, one);
    DeclareAction("OnValueChanged", this, two);
}

void DisplayScript::OnValueChanged(float value) {
    description->text = fmt::format("{:.1f}", value);
}

void DisplayScript::OnValueChanged(float first, float second) {
    description->text = fmt::format("{:.1f},{:.1f}", first, second);
}

}  // namespace varnel
