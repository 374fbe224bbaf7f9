#pragma once

#include <string>
#include <string_view>

#include "runtime/ui/selectable.h"
#include "runtime/ui/text.h"

namespace varnel {

/// A line of text that the user types, on a real keyboard or through `Type`.
class InputField : public Selectable {
public:
    /// The field that has the keyboard, or null.
    static InputField* Focused();

    FIELD(Ref<Text>, label);
    /// Shown while the field is empty.
    FIELD(Ref<Object>, placeholder);
    /// Whether it shows a dot in place of each letter.
    FIELD(bool, masked, false);
    FIELD(int, characterLimit, 128);
    /// Whether it takes the keyboard whenever it is shown.
    FIELD(bool, selectOnShow, false);
    /// Where the tab key leads.
    FIELD(Ref<InputField>, next);
    FIELD(Event<>, onSelect);
    FIELD(Event<const std::string&>, onValueChanged);
    /// The enter key was pressed in it.
    FIELD(Event<>, onSubmit);

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    /// Adds letters at the caret. '\b' takes one away, '\t' moves on and '\n' submits.
    void Type(std::string_view letters);
    /// Gives it the keyboard.
    void Select();
    SCENE_ACTION(Select);

protected:
    void Click() override { Select(); }
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    std::string text_;
    double selectedAt_ = 0;
};

}  // namespace varnel
