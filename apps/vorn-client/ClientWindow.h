#pragma once
// The client's window, when it has one: the desktop backend opened at start, the keyboard and mouse
// mapped onto the on-screen kit each frame, the audio sources handed to the sound device after each
// frame, and frames paced to the display (or a frame-rate cap).
//
// Keys: W A S D move (the "horizontal" and "vertical" axes), Space "jump", Left Shift "dive", E "super",
// Q "aim"; the left mouse button "hit", the right one "lift". The on-screen controls take the mouse as
// well, as a finger.

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Vorn::Client {

class ClientWindow {
public:
    /// Null, with `error` set, when the build has no desktop backend or the machine no display.
    /// `fpsCap` 0 paces to the display's refresh.
    static std::unique_ptr<ClientWindow> Open(int fpsCap, std::string& error);
    ~ClientWindow();

    /// Pumps the window's events, maps the keys, runs one frame of the real time since the last one and
    /// waits out the frame's share of the pacing; false once the window is closed (no frame is run).
    bool Frame();
    /// Writes the picture of frame `frame` (Time::frameCount) to `path` as a PNG once it is drawn.
    void AddScreenshot(int frame, std::string path);
    /// The length of the last frame, in seconds.
    float lastDelta() const { return lastDelta_; }

private:
    struct State;
    ClientWindow() = default;
    std::unique_ptr<State> state_;
    float lastDelta_ = 0.0f;
};

} // namespace Vorn::Client
