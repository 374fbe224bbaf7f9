#pragma once

#include <functional>
#include <string>

#include "menu/main_menu_manager.h"
#include "walkthrough/body.h"

namespace varnel::walkthrough {

/// What a user knows to log in with. Only what the menu asks for is needed.
struct Credentials {
    std::string user;
    std::string password;
    std::string otp;
    std::string pin;
};

/// Works the main menu with head and hand alone. Each call runs frames until it is done, and is an
/// error that tells what could be seen when it cannot be done.
class MenuUser {
public:
    /// `frame` moves the body and runs one frame. `look` is called at every view worth a picture.
    MenuUser(Body& body, std::function<void()> frame,
             std::function<void(const std::string&)> look = {})
        : body_(body), frame_(std::move(frame)), look_(std::move(look)) {}

    /// Answers whichever login screens come, until the list shows.
    void LogIn(const Credentials& credentials);
    /// Points at a place and pulls the trigger so many times.
    void Click(vec3 point, int times = 1);
    /// Waits for the button with this label, points at it and pulls the trigger.
    void Press(const std::string& label);
    /// Selects the field with this caption, and makes it hold `text` with the keyboard in the room.
    void Type(const std::string& caption, const std::string& text);
    /// Scrolls the list to the simulation of this name, and presses it.
    void Pick(const std::string& name);
    /// Lets go of what the hands hold, leaves the running simulation by its exit button, and waits
    /// for the list.
    void Exit();

    /// Whether the menu is in view with this screen.
    static bool Shows(e_ScreenNames screen);
    static bool ShowsError();
    /// Whether a text in view in the menu begins with these words.
    static bool Reads(std::string_view words);
    void WaitForScreen(e_ScreenNames screen);
    /// `what` ends the sentence "The user waited in vain for".
    void WaitUntil(const std::string& what, const std::function<bool()>& done);
    void Wait(double seconds);
    /// Turns to the menu, and calls `look`.
    void Look(const std::string& name);

private:
    void PressKey(char letter);
    void Submit(const std::string& caption, const std::string& secret, const std::string& button);

    Body& body_;
    std::function<void()> frame_;
    std::function<void(const std::string&)> look_;
};

}  // namespace varnel::walkthrough
