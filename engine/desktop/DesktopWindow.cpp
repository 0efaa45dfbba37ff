/*
 * Opens the SDL2 window with its OpenGL context and carries events, size and vertical sync between
 * SDL and the engine. Open builds everything in order and the destructor takes it down in reverse.
 * After that PumpEvents turns the waiting events into Input calls, using the drawable size that
 * SyncScreen keeps in width_ and height_, and Present swaps the buffers. The swap interval goes to
 * the current context, so the context must be current on the thread that calls Present.
 */
#include "engine/desktop/DesktopWindow.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"
#include "engine/render/Screen.h"

#include <SDL.h>
#include <cstdlib>
#include <epoxy/gl.h>

namespace Engine::Desktop {

namespace {
// SDL's key codes are ASCII for the printable keys, as ours are; the rest are mapped one by one.
KeyCode ToKeyCode(SDL_Keycode key) {
    if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9) || key == SDLK_SPACE ||
        key == SDLK_ESCAPE || key == SDLK_RETURN || key == SDLK_BACKSPACE || key == SDLK_TAB) {
        return static_cast<KeyCode>(key);
    }
    // Relies on both enums numbering F1 to F12 without gaps: F5 is SDLK_F1 + 4 and becomes
    // KeyCode::F1 + 4.
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    }
    // SDL numbers the keypad 1..9, then 0.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + (key - SDLK_KP_1));
    }
    switch (key) {
    case SDLK_KP_0:
        return KeyCode::Keypad0;
    case SDLK_UP:
        return KeyCode::UpArrow;
    case SDLK_DOWN:
        return KeyCode::DownArrow;
    case SDLK_LEFT:
        return KeyCode::LeftArrow;
    case SDLK_RIGHT:
        return KeyCode::RightArrow;
    case SDLK_LSHIFT:
        return KeyCode::LeftShift;
    // PumpEvents drops None, so a key without a mapping here never reaches Input.
    default:
        return KeyCode::None;
    }
}

// SDL numbers the buttons left 1, middle 2, right 3, while Input takes left 0, right 1, middle 2,
// so a plain subtraction would swap the last two. Other buttons give -1, which PumpEvents ignores.
int ToMouseButton(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    default:
        return -1;
    }
}
} // namespace

std::unique_ptr<DesktopWindow> DesktopWindow::Open(const WindowOptions& options, std::string& error) {
    // Without a display to name there is nothing to try (unless a video driver is asked for by name).
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        // A variable that is set but empty counts as not set.
        return value != nullptr && *value != '\0';
    };
    if (!set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("SDL_VIDEODRIVER")) {
        error = "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        return nullptr;
    }
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    std::unique_ptr<DesktopWindow> window(new DesktopWindow());
    window->window_ =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window->window_ == nullptr) {
        error = std::string("no window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    window->context_ = SDL_GL_CreateContext(window->window_);
    // The destructor destroys the window and shuts down the video subsystem when the pointer goes
    // out of scope here.
    if (window->context_ == nullptr) {
        error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        return nullptr;
    }
    // Creating the context also made it current, which setting the swap interval needs.
    // followedCount_ starts at -1, so a count of 0 is handed over too.
    window->FollowVSyncCount();
    window->SyncScreen();
    return window;
}

DesktopWindow::~DesktopWindow() {
    if (context_ != nullptr) {
        SDL_GL_DeleteContext(context_);
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
    }
    // Last, because the context and the window both belong to the video subsystem.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void DesktopWindow::SyncScreen() {
    SDL_GL_GetDrawableSize(window_, &width_, &height_);
    // width_ and height_ are refreshed in any case; Screen is written only on a difference, so
    // repeated calls with an unchanged size cost no resolution change. An unknown refresh rate is
    // passed on as 60.
    if (width_ != Screen::width() || height_ != Screen::height()) {
        Screen::SetResolution(width_, height_, FullScreenMode::Windowed,
                              refreshRate() > 0 ? refreshRate() : 60);
    }
}

int DesktopWindow::refreshRate() const {
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode) != 0) {
        return 0;
    }
    return mode.refresh_rate;
}

void DesktopWindow::Resize(int width, int height) {
    // The size is in window units, not pixels: on a high-density display 1280 x 720 may give
    // Screen 2560 x 1440. Syncing at once spares the caller the wait for the size event.
    SDL_SetWindowSize(window_, width, height);
    SyncScreen();
}

bool DesktopWindow::PumpEvents() {
    bool open = true;
    SDL_Event event;
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    // Mouse events come in window units, Screen counts pixels. With a window 1280 wide and a
    // drawable of 2560 x 1440 the factor is 2, so an event at (100, 50) becomes (200, 1340).
    const float toPixels =
        windowWidth > 0 ? static_cast<float>(width_) / static_cast<float>(windowWidth) : 1.0f;
    // Screen points count from the bottom; SDL's from the top.
    const auto screenPoint = [&](int x, int y) {
        return Vector2(static_cast<float>(x) * toPixels,
                       static_cast<float>(height_) - static_cast<float>(y) * toPixels);
    };
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
        case SDL_QUIT:
            // The loop goes on after a close, so the events still queued are handed over as well.
            open = false;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                SyncScreen();
            } else if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
                open = false;
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // The system's auto-repeat is left out: a held key is one press until its release.
            if (event.key.repeat == 0) {
                if (const KeyCode key = ToKeyCode(event.key.keysym.sym); key != KeyCode::None) {
                    Input::SimulateKey(key, event.type == SDL_KEYDOWN);
                }
            }
            break;
        case SDL_MOUSEMOTION:
            // SDL also makes mouse events out of touches; those are skipped because the finger
            // events below already report them.
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                Input::SetMousePresent(true);
                Input::SimulateMousePosition(screenPoint(event.motion.x, event.motion.y));
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID) {
                if (const int button = ToMouseButton(event.button.button); button >= 0) {
                    // The position goes first, so that the press lands where the click was even if
                    // no motion event came before it.
                    Input::SimulateMousePosition(screenPoint(event.button.x, event.button.y));
                    Input::SimulateMouseButton(button, event.type == SDL_MOUSEBUTTONDOWN);
                }
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions run from 0 to 1 with y from the top: (0.25, 0.25) on 1280 x 720
            // becomes (320, 540).
            const Vector2 at(event.tfinger.x * static_cast<float>(width_),
                             (1.0f - event.tfinger.y) * static_cast<float>(height_));
            const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                                     : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                                  : TouchPhase::Moved;
            Input::SimulateTouch(static_cast<int>(event.tfinger.fingerId), at, phase);
            break;
        }
        default:
            break;
        }
    }
    return open;
}

void DesktopWindow::Present() {
    FollowVSyncCount();
    SDL_GL_SwapWindow(window_);
}

void DesktopWindow::FollowVSyncCount() {
    const int wanted = Application::vSyncCount();
    if (wanted == followedCount_) {
        return;
    }
    // Not every driver waits for more than one refresh: one is the nearest it can do.
    if (SDL_GL_SetSwapInterval(wanted) != 0 && (wanted <= 1 || SDL_GL_SetSwapInterval(1) != 0)) {
        Debug::LogWarning(std::string("DesktopWindow: vertical sync not changed: ") + SDL_GetError());
    }
    // Asked for again only when the count changes, whatever the driver made of it.
    followedCount_ = wanted;
}

} // namespace Engine::Desktop
