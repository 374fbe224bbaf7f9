#include "runtime/ui/input_field.h"

#include <cmath>

#include "runtime/core/clock.h"
#include "runtime/xr/input.h"

namespace varnel {
namespace {

Ref<InputField> focused;

bool BeginsLetter(char byte) {
    return (byte & 0xC0) != 0x80;
}

}  // namespace

REGISTER_TYPE(InputField);

InputField* InputField::Focused() {
    return focused.get();
}

void InputField::SetText(std::string text) {
    const bool changed = text != text_;
    text_ = std::move(text);
    label->text = masked ? "" : text_;
    for (const char byte : text_) {
        if (masked && BeginsLetter(byte)) label->text += "•";
    }
    if (placeholder) placeholder->SetActive(text_.empty());
    if (changed) onValueChanged(text_);
}

void InputField::Type(std::string_view letters) {
    while (!letters.empty()) {
        const char* start = letters.data();
        const char32_t letter = TakeLetter(letters);
        if (letter == '\n' || letter == '\t') {
            if (letter == '\n') onSubmit();
            if (letter == '\t' && next) next->Select();
            // The rest may be a password, and belongs to whichever field has the keyboard now.
            if (focused) focused->Type(letters);
            return;
        } else if (letter == '\b') {
            const auto last = std::find_if(text_.rbegin(), text_.rend(), BeginsLetter);
            if (last != text_.rend()) SetText({text_.begin(), last.base() - 1});
        } else if (letter >= ' ' && std::ranges::count_if(text_, BeginsLetter) < characterLimit) {
            SetText(text_ + std::string(start, letters.data()));
        }
    }
}

void InputField::Select() {
    if (!running() || focused.get() == this) return;
    focused = this;
    selectedAt_ = Now();
    Input::Get().typing = true;
    onSelect();
}

void InputField::OnEnable() {
    if (selectOnShow) Select();
}

void InputField::OnUpdate() {
    const bool hasKeyboard = focused.get() == this;
    // What was typed in the frame in which it got the keyboard was meant for the field before.
    if (hasKeyboard && selectedAt_ != Now()) Type(Input::Get().frame().typed);
    label->caret = hasKeyboard && std::fmod(Now(), 1) < 0.6;
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    if (focused.get() != this) return;
    focused = nullptr;
    Input::Get().typing = false;
}

}  // namespace varnel
