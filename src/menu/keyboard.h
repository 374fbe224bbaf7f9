#pragma once

#include <string>
#include <vector>

#include "runtime/scene/scene_loader.h"
#include "runtime/ui/input_field.h"

namespace varnel {

/// The keyboard in the room. It types into the selected text field, and shows while there is one.
class Keyboard : public Component {
public:
    FIELD(Ref<Object>, board);
    /// The two sets of keys, of which one shows.
    FIELD(Ref<Object>, capitalLetters);
    FIELD(Ref<Object>, smallLetters);

    /// Adds to the end of the text, wherever the caret is.
    void OnButtonClick(const std::string& letter);
    /// Takes away the letter before the caret.
    void OnBackspace();
    void OnCapsLock();
    SCENE_ACTION(OnButtonClick);
    SCENE_ACTION(OnBackspace);
    SCENE_ACTION(OnCapsLock);

protected:
    void OnUpdate() override;

private:
    Ref<InputField> current_ip;
    bool isCapsLock = false;
};

/// Lays out a key below its object for each letter of its rows.
class KeySet : public Component {
public:
    FIELD(Ref<Keyboard>, keyboard);
    /// A `Button` with a `Text` below it.
    FIELD(Template, key);
    /// From the top, each centred. The first stands at the object's own height.
    FIELD(std::vector<std::string>, rows);
    /// From one key to the next.
    FIELD(vec2, pitch, 1.0F);

protected:
    void OnCreate() override;
};

}  // namespace varnel
