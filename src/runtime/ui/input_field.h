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
    /// Shown while the field is full and a letter more has been typed, so that none is lost
    /// unnoticed.
    FIELD(Ref<Object>, fullNote);
    /// Whether it takes the keyboard whenever it is shown.
    FIELD(bool, selectOnShow, false);
    /// Where the tab key leads.
    FIELD(Ref<InputField>, next);
    /// Whether the enter key too leads there while that field is empty, and submits only once it
    /// is filled: so a form of two fields is sent from either of them.
    FIELD(bool, enterFillsNext, false);
    FIELD(Event<>, onSelect);
    FIELD(Event<const std::string&>, onValueChanged);
    /// The enter key was pressed in it, and sends what it holds.
    FIELD(Event<>, onSubmit);

    const std::string& text() const { return text_; }
    /// The caret goes to its end.
    void SetText(const std::string& text);
    void MoveCaretToEnd() {
        caret_ = CountLetters(text_);
        Show();
    }
    /// Adds letters at the caret. '\b' takes one away, '\t' moves on and '\n' submits.
    void Type(std::string_view letters);
    /// Gives it the keyboard.
    void Select();
    SCENE_ACTION(Select);

    /// Puts the caret where the ray points.
    void OnPress(const Ray& ray) override;

protected:
    void Click() override { Select(); }
    bool EnterMovesOn() const;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    /// Replaces the letters from `first` up to the caret, and puts the caret after the new ones.
    void Replace(size_t first, std::string_view letters);
    /// Shows as much as fits on one line at the full size, round the caret.
    void Show();

    std::string text_;
    /// How many letters stand before it.
    size_t caret_ = 0;
    /// The first letter in view.
    size_t shownFrom_ = 0;
    double selectedAt_ = 0;
};

}  // namespace varnel
