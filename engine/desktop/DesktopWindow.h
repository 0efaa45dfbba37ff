#pragma once
// The desktop client's window: an SDL2 window with an OpenGL 3.3 core context, its events fed to the
// input layer, its drawable size kept in Engine::Screen, its vertical sync following
// Application::vSyncCount().
//
// One window a process. The keyboard and the mouse stand in for the on-screen kit: the mouse is the
// first touch (so the joystick and the buttons take it), and keys are handed to Input as keys.

#include <memory>
#include <string>

struct SDL_Window;

namespace Engine::Desktop {

struct WindowOptions {
    std::string title = "Vorn";
    int width = 1280;
    int height = 720;
};

class DesktopWindow {
public:
    /// Null, with `error` set, when there is no display or no OpenGL 3.3 core context to be had.
    static std::unique_ptr<DesktopWindow> Open(const WindowOptions& options, std::string& error);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    /// Hands the waiting events to Input and Screen; false once the window has been closed.
    bool PumpEvents();
    /// Shows the frame drawn into the back buffer, waiting for Application::vSyncCount() refreshes of the
    /// display (0: none); a change of the count takes effect from this frame.
    void Present();
    /// The count of refreshes the context was last asked to wait for (a virtual display may not wait).
    int vSyncCount() const { return followedCount_; }
    /// Writes the drawable size to Screen where it differs (after an engine reset too).
    void SyncScreen();
    /// Resizes the window (and Screen with it).
    void Resize(int width, int height);
    /// The display's refresh rate, 0 when unknown.
    int refreshRate() const;
    int width() const { return width_; }
    int height() const { return height_; }

private:
    DesktopWindow() = default;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    /// The count last handed to the context; -1 before the first.
    int followedCount_ = -1;

    void FollowVSyncCount();
};

} // namespace Engine::Desktop
