/*
 * Types into the focused text field and builds the keys that do so. KeySet creates a key for each
 * character and ties its click to Keyboard::OnButtonClick, which uses the field that OnUpdate last
 * found.
 */
#include "menu/keyboard.h"

#include "runtime/ui/button.h"

namespace varnel {

REGISTER_TYPE(Keyboard);
REGISTER_TYPE(KeySet);

void Keyboard::OnUpdate() {
    current_ip = InputField::Focused();
    board->SetActive(static_cast<bool>(current_ip));
}

void Keyboard::OnButtonClick(const std::string& letter) {
    if (!current_ip) return;
    current_ip->MoveCaretToEnd();
    current_ip->Type(letter);
}

void Keyboard::OnBackspace() {
    // Unlike a letter, this leaves the caret where it is.
    if (current_ip) current_ip->Type("\b");
}

void Keyboard::OnCapsLock() {
    isCapsLock = !isCapsLock;
    capitalLetters->SetActive(isCapsLock);
    smallLetters->SetActive(!isCapsLock);
}

void KeySet::OnCreate() {
    vec3 place(0);
    for (const std::string& row : rows) {
        // Centres the row: five keys with a pitch of 1 start at -2 and end at 2.
        place.x = pitch.x * (1 - static_cast<float>(row.size())) / 2;
        for (const char letter : row) {
            Object& made = SceneLoader::Get().Instantiate(key, {&object(), Pose{place}});
            const std::string text(1, letter);
            made.GetInChildren<Text>().text = text;
            // The handler keeps its own copy of the text, which outlives this loop.
            made.Get<Button>().onClick.Add(this, [this, text] { keyboard->OnButtonClick(text); });
            place.x += pitch.x;
        }
        place.y -= pitch.y;
    }
}

}  // namespace varnel
