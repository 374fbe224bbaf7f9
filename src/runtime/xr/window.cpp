#include "runtime/xr/window.h"

#include <SDL.h>

#include <string_view>

#include "runtime/core/quiet_standard_error.h"

namespace varnel {
namespace {

void StartVideo() {
    const QuietStandardError quiet;
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    const std::string_view driver = started ? SDL_GetCurrentVideoDriver() : "";
    // Without a display SDL falls back on drivers that show nothing.
    if (!started || driver == "offscreen" || driver == "dummy") {
        SDL_Quit();
        throw Error("There is no display to open a window on (is DISPLAY set?)");
    }
}

// Drawing needs 3.3, but a headset's runtime may need more, and some drivers give no more than they
// are asked for.
SDL_GLContext CreateContext(SDL_Window* window) {
    for (const int version : {46, 45, 43, 33}) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, version / 10);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, version % 10);
        if (const SDL_GLContext context = SDL_GL_CreateContext(window)) return context;
    }
    return nullptr;
}

// The look puts the pointer back in the middle once it comes within this share of the window's
// size of an edge.
constexpr int kLookMargin = 8;

char Letter(SDL_Scancode code) {
    const bool letter = code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z;
    return letter ? static_cast<char>('A' + code - SDL_SCANCODE_A) : '\0';
}

void ReadKey(const SDL_KeyboardEvent& key, Desk& desk, std::string& stillHeld) {
    const char letter = Letter(key.keysym.scancode);
    if (key.state == SDL_RELEASED) {
        std::erase(stillHeld, letter);
        return;
    }
    if (key.keysym.sym == SDLK_BACKSPACE) desk.typed += '\b';
    if (key.keysym.sym == SDLK_TAB) desk.typed += '\t';
    if (key.keysym.sym == SDLK_RETURN || key.keysym.sym == SDLK_KP_ENTER) desk.typed += '\n';
    if (!letter || key.repeat) return;
    for (std::string* list : {&stillHeld, &desk.held, &desk.development.pressed}) *list += letter;
}

}  // namespace

Window::Window(int width, int height, bool developmentKeys) : developmentKeys_(developmentKeys) {
    StartVideo();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    window_ =
        SDL_CreateWindow("Varnel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_) context_ = CreateContext(window_);
    if (!context_) {
        const Error failure("A window with OpenGL 3.3 cannot be opened: {}", SDL_GetError());
        SDL_Quit();
        // NOLINTNEXTLINE(misc-throw-by-value-catch-by-reference): SDL's message is read first.
        throw failure;
    }
    WaitForDisplay(true);
}

Window::~Window() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
}

// A frame takes at most one change of the left button, so that on a slow machine a quick click or
// drag is still seen as a press, a move and a release.
Desk Window::Poll() {
    Desk desk{.cursor = lasting_.cursor, .leftButton = lasting_.leftButton, .held = lasting_.held};
    glm::ivec2 points;
    SDL_GetWindowSize(window_, &points.x, &points.y);
    SDL_Event event;
    while (desk.leftButton == lasting_.leftButton && SDL_PollEvent(&event)) {
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        if (event.type == SDL_QUIT) {
            desk.closed = true;
        } else if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) {
            ReadKey(event.key, desk, lasting_.held);
        } else if (event.type == SDL_TEXTINPUT) {
            desk.typed += event.text.text;
        } else if (event.type == SDL_MOUSEWHEEL) {
            desk.wheel += event.wheel.preciseY;
        } else if (event.type == SDL_MOUSEMOTION && looking_) {
            desk.look += LookedBy({event.motion.x, event.motion.y});
        } else if (event.type == SDL_MOUSEMOTION) {
            desk.cursor = vec2(event.motion.x, event.motion.y) / vec2(points);
        } else if (!down && event.type != SDL_MOUSEBUTTONUP) {
            continue;
        } else if (event.button.button == SDL_BUTTON_LEFT) {
            desk.leftButton = desk.development.fire = down;
            desk.development.leftMouseReleased = !down;
        } else if (event.button.button == SDL_BUTTON_RIGHT) {
            desk.development.rightMouseReleased = !down;
            if (down != looking_) Look(down, desk);
        }
    }
    lasting_.cursor = desk.cursor;
    lasting_.leftButton = desk.leftButton;
    if (!developmentKeys_) desk.development = {};
    return desk;
}

// A look follows where the pointer goes, so that a mouse, a tablet, a remote desktop and a
// scripted pointer all turn it, and a drag and the same drag back face where one began. The
// pointer is hidden while the right button is held, and is put back in the middle before it reaches
// an edge, where it would stop; it shows again where the look began.
void Window::Look(bool start, Desk& desk) {
    looking_ = start;
    SDL_ShowCursor(start ? SDL_DISABLE : SDL_ENABLE);
    SDL_CaptureMouse(start ? SDL_TRUE : SDL_FALSE);
    if (start) {
        SDL_GetMouseState(&lookFrom_.x, &lookFrom_.y);
        lookedFrom_ = lookFrom_;
        return;
    }
    SDL_WarpMouseInWindow(window_, lookFrom_.x, lookFrom_.y);
    glm::ivec2 points;
    SDL_GetWindowSize(window_, &points.x, &points.y);
    desk.cursor = vec2(lookFrom_) / vec2(points);
}

vec2 Window::LookedBy(glm::ivec2 pointer) {
    const vec2 moved = pointer - std::exchange(lookedFrom_, pointer);
    glm::ivec2 points;
    SDL_GetWindowSize(window_, &points.x, &points.y);
    const glm::ivec2 margin = points / kLookMargin;
    if (glm::any(glm::lessThan(pointer, margin)) ||
        glm::any(glm::greaterThan(pointer, points - margin))) {
        // The motion that the move itself causes then counts for nothing.
        lookedFrom_ = points / 2;
        SDL_WarpMouseInWindow(window_, lookedFrom_.x, lookedFrom_.y);
    }
    return moved;
}

glm::ivec2 Window::size() const {
    glm::ivec2 pixels;
    SDL_GL_GetDrawableSize(window_, &pixels.x, &pixels.y);
    return glm::max(pixels, 1);
}

void Window::WaitForDisplay(bool wait) {
    SDL_GL_SetSwapInterval(wait ? 1 : 0);
}

void Window::Swap() const {
    SDL_GL_SwapWindow(window_);
}

}  // namespace varnel
