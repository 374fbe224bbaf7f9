#include "walkthrough/menu_user.h"

#include <chrono>
#include <thread>

#include "menu/widgets.h"
#include "runtime/core/clock.h"
#include "runtime/io/http.h"
#include "runtime/ui/scroll_area.h"
#include "walkthrough/handling.h"

namespace varnel::walkthrough {
namespace {

using enum e_ScreenNames;
using namespace std::chrono_literals;

// Simulated seconds in which whatever the menu does by itself is done.
constexpr double kBrisk = 1;
constexpr auto kPatience = 3 * HttpRequest::kTimeOut;
constexpr double kTimeToReact = 0.1;
constexpr double kTimeToTurn = 0.6;
constexpr vec3 kMiddleOfMenu{0, 1.33F, -1.4F};

Object& Menu() {
    return MainMenuManager::Instance->object();
}

}  // namespace

bool MenuUser::Shows(e_ScreenNames screen) {
    return Menu().FindInChildren<Canvas>() && MainMenuManager::Instance->screen() == screen;
}

bool MenuUser::ShowsError() {
    return Menu().FindInChildren<CloseErrorPanel>();
}

bool MenuUser::Reads(std::string_view words) {
    return std::ranges::any_of(Menu().FindAll<Text>(),
                               [&](const Text* text) { return text->text.starts_with(words); });
}

// Services answer in real time, however fast the simulated clock runs, so a long wait slows down.
void MenuUser::WaitUntil(const std::string& what, const std::function<bool()>& done) {
    const auto limit = std::chrono::steady_clock::now() + kPatience;
    for (const double brisk = Now() + kBrisk; !done(); frame_()) {
        if (Now() < brisk) continue;
        if (std::chrono::steady_clock::now() > limit) {
            throw Error("The user waited in vain for {}, and sees\n{}", what, DescribeScene());
        }
        std::this_thread::sleep_for(5ms);
    }
}

void MenuUser::WaitForScreen(e_ScreenNames screen) {
    WaitUntil(fmt::format("screen {}", static_cast<int>(screen)),
              [screen] { return Shows(screen); });
}

void MenuUser::Wait(double seconds) {
    for (const double end = Now() + seconds; Now() < end;) frame_();
}

void MenuUser::Look(const std::string& name) {
    body_.LookAt(kMiddleOfMenu);
    Wait(kTimeToTurn);
    if (look_) look_(name);
}

void MenuUser::Click(vec3 point, int times) {
    // In the first frames of a scene the body is still being put in its place.
    Wait(kTimeToReact);
    for (const Task click = body_.Click(Side::Right, point, times); click.running();) frame_();
}

void MenuUser::Press(const std::string& label) {
    WaitUntil("the button " + label, [&] { return FindButton(label); });
    Click(FindButton(label)->position());
}

void MenuUser::PressKey(char letter) {
    const std::string label = letter == ' ' ? "Space" : std::string(1, letter);
    if (!FindButton(label)) Press("Caps");
    // The letter may be part of a password, so the error does not name it.
    if (!FindButton(label)) throw Error("The keyboard lacks one of the letters to be typed");
    Press(label);
}

void MenuUser::Type(const std::string& caption, const std::string& text) {
    Ref<InputField> field;
    WaitUntil("the field " + caption, [&] {
        for (InputField* shown : Menu().FindAll<InputField>()) {
            if (shown->object().name() == caption) field = shown;
        }
        return static_cast<bool>(field);
    });
    // At its far end, which puts the caret behind what it holds.
    Click(field->object().matrix() * vec4(field->label->size.x / 2, 0, 0, 1));
    for (size_t left = field->text().size(); left > 0; --left) Press("Backspace");
    for (const char letter : text) PressKey(letter);
    if (field->text() != text) throw Error("The field {} did not take what was typed", caption);
}

void MenuUser::Submit(const std::string& caption, const std::string& secret,
                      const std::string& button) {
    const e_ScreenNames screen = MainMenuManager::Instance->screen();
    if (secret.empty()) throw Error("The menu asks for the {}, and none was given", caption);
    Type(caption, secret);
    Look(caption);
    Press(button);
    WaitUntil("an answer", [screen] { return ShowsError() || !(Shows(screen) || Shows(loading)); });
    // The list may open with a notice on it, which is no refusal.
    if (!ShowsError() || Shows(simList)) return;
    Look("refused");
    throw Error("The login was refused at the {}", caption);
}

void MenuUser::LogIn(const Credentials& credentials) {
    WaitUntil("the first screen", [] { return !Shows(loading); });
    if (Shows(loginPanel)) {
        Type("User name", credentials.user);
        Submit("Password", credentials.password, "Login");
    }
    if (Shows(loginDevicePanel)) Submit("User name", credentials.user, "Login");
    if (Shows(otp)) Submit("One-time password", credentials.otp, "Next");
    if (Shows(applicationPIN)) Submit("PIN", credentials.pin, "Submit");
    WaitForScreen(simList);
}

void MenuUser::Pick(const std::string& name) {
    WaitForScreen(simList);
    Look("list");
    const ScrollArea& list = Menu().GetInChildren<ScrollArea>();
    for (const char* arrow : {"↓", "↑"}) {
        for (float before = -1; !FindButton(name) && before != list.verticalPosition();) {
            before = list.verticalPosition();
            Press(arrow);
        }
    }
    if (!FindButton(name)) throw Error("The list has no '{}'", name);
    Press(name);
}

void MenuUser::Exit() {
    // A hand that holds something, such as the cloth at the end of a module, presses nothing.
    for (const Task letGo = LetGo(body_); letGo.running();) frame_();
    Press("Exit");
    WaitForScreen(simList);
}

}  // namespace varnel::walkthrough
