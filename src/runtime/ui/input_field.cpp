/*
 * Edits a line of text at a caret and shows the part round it. `focused` is shared by all fields
 * and names the one with the keyboard; `OnUpdate` passes what was typed to that field's `Type`,
 * which edits through `Replace`, and this refreshes the label before it raises `onValueChanged`.
 * Positions are counted in letters and turned into bytes only to cut the string. The input's
 * `typing` and `enterMovesOn` are kept in step with the focus.
 */
#include "runtime/ui/input_field.h"

#include <cmath>
#include <utility>

#include "runtime/core/clock.h"
#include "runtime/xr/input.h"

namespace varnel {
namespace {

constexpr float kFocusBrightness = 2;

Ref<InputField> focused;

}  // namespace

REGISTER_TYPE(InputField);

InputField* InputField::Focused() {
    return focused.get();
}

void InputField::SetText(const std::string& text) {
    // With the caret at the end, replacing from letter 0 up to it replaces the whole text. An
    // equal text raises no `onValueChanged`.
    MoveCaretToEnd();
    if (text != text_) Replace(0, text);
}

void InputField::Replace(size_t first, std::string_view letters) {
    // In "aé", with the caret at 2 and `first` at 1, bytes 1 to 3 are replaced, since "é" takes
    // two.
    const size_t from = BytesOfLetters(text_, first);
    text_.replace(from, BytesOfLetters(text_, caret_) - from, letters);
    caret_ = first + CountLetters(letters);
    if (placeholder) placeholder->SetActive(text_.empty());
    if (fullNote && std::cmp_less(CountLetters(text_), characterLimit)) fullNote->SetActive(false);
    Show();
    onValueChanged(text_);
}

// A long text would shrink past reading: the field shows the part round the caret instead.
void InputField::Show() {
    std::string all = masked ? "" : text_;
    // One dot stands for one letter, so the caret and the view's start count the same in both
    // strings.
    for (size_t dots = masked ? CountLetters(text_) : 0; dots > 0; --dots) all += "•";
    const size_t count = CountLetters(all);
    const auto letters = [&](size_t from, size_t to) {
        const size_t start = BytesOfLetters(all, from);
        return std::string_view(all).substr(start, BytesOfLetters(all, to) - start);
    };
    // The view first moves so that it reaches the caret, then grows to the right, and last takes
    // letters on the left into any room that remains. If five equal letters fit, a caret at 8 of 8
    // shows letters 3 to 8; moved to 2, it shows 2 to 7.
    shownFrom_ = std::min(shownFrom_, caret_);
    while (shownFrom_ < caret_ && !label->Fits(letters(shownFrom_, caret_))) ++shownFrom_;
    size_t to = caret_;
    while (to < count && label->Fits(letters(shownFrom_, to + 1))) ++to;
    while (shownFrom_ > 0 && label->Fits(letters(shownFrom_ - 1, to))) --shownFrom_;
    label->text = letters(shownFrom_, to);
}

void InputField::Type(std::string_view letters) {
    while (!letters.empty()) {
        const char* start = letters.data();
        const char32_t letter = TakeLetter(letters);
        if (letter == '\n' || letter == '\t') {
            // Typing "ann\tpw" into a field with a running `next` leaves "ann" here and puts "pw"
            // there.
            const bool goesOn = next && (letter == '\t' || EnterMovesOn());
            if (goesOn) next->Select();
            if (letter == '\n' && !goesOn) onSubmit();
            // The rest may be a password, and belongs to whichever field has the keyboard now.
            if (focused) focused->Type(letters);
            return;
        }
        if (letter == '\b') {
            if (caret_ > 0) Replace(caret_ - 1, "");
        } else if (letter >= ' ' && std::cmp_less(CountLetters(text_), characterLimit)) {
            Replace(caret_, {start, letters.data()});
        } else if (letter >= ' ' && fullNote) {
            fullNote->SetActive(true);
        }
    }
}

bool InputField::EnterMovesOn() const {
    return next && enterFillsNext && next->text().empty();
}

void InputField::OnPress(const Ray& ray) {
    Selectable::OnPress(ray);
    // The label holds only the visible part, so its gap is counted from `shownFrom_`.
    caret_ = shownFrom_ + label->GapNearest(PointOf(ray) - vec2(label->object().localPosition()));
    Show();
}

void InputField::Select() {
    // The field that had the keyboard is not told; it finds out from `focused` in its own update.
    if (!running() || focused.get() == this) return;
    focused = this;
    selectedAt_ = Now();
    Input::Get().typing = true;
    Input::Get().enterMovesOn = EnterMovesOn();
    onSelect();
}

void InputField::OnEnable() {
    if (selectOnShow) Select();
}

void InputField::OnUpdate() {
    const bool hasKeyboard = focused.get() == this;
    // What was typed in the frame in which it got the keyboard was meant for the field before.
    if (hasKeyboard && selectedAt_ != Now()) Type(Input::Get().frame().typed);
    // Typing may have handed the keyboard on, so `focused` is asked again instead of
    // `hasKeyboard`.
    if (focused.get() == this) Input::Get().enterMovesOn = EnterMovesOn();
    ShowState();
    if (hasKeyboard) image().brightness = kFocusBrightness;
    label->caret.reset();
    // The caret blinks, shown for 0.6 of each second. `Show` keeps `shownFrom_` at or before
    // `caret_`, so the difference cannot wrap below zero.
    if (hasKeyboard && std::fmod(Now(), 1) < 0.6) label->caret = caret_ - shownFrom_;
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    // Only the field with the keyboard may end typing; otherwise hiding another field would cut it
    // off.
    if (focused.get() != this) return;
    focused = nullptr;
    Input::Get().typing = false;
}

}  // namespace varnel
