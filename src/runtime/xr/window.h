#pragma once

#include <string>

#include "runtime/xr/input.h"

struct SDL_Window;

namespace varnel {

/// The mouse and the keyboard during one frame.
struct Desk {
    bool Held(char letter) const { return held.find(letter) != std::string::npos; }

    /// From (0, 0) at the window's top left to (1, 1).
    vec2 cursor{0.5F};
    /// How far the pointer has moved, in pixels, while the right button was held; the edges of the
    /// window and of the screen do not stop it.
    vec2 look{0};
    float wheel = 0;
    bool leftButton = false;
    /// The letters that are down, in upper case, by their place on a US keyboard.
    std::string held;
    std::string typed;
    DevelopmentKeys development;
    bool closed = false;
};

/// The program's window, with a context of OpenGL 3.3 or later that is current while it exists.
class Window {
public:
    /// Without `developmentKeys`, that part of the input stays empty.
    Window(int width, int height, bool developmentKeys);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    Desk Poll();
    /// Its size in pixels.
    glm::ivec2 size() const;
    void Swap() const;
    /// Whether `Swap` waits for the monitor's next picture, as it does at first.
    void WaitForDisplay(bool wait);

private:
    void Look(bool start, Desk& desk);
    /// How far the pointer has gone since the last motion of a look.
    vec2 LookedBy(glm::ivec2 pointer);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool developmentKeys_;
    Desk lasting_;
    bool looking_ = false;
    /// Where the cursor was when the look began, in points.
    glm::ivec2 lookFrom_{0};
    glm::ivec2 lookedFrom_{0};
};

}  // namespace varnel
