#pragma once
// The display: size in pixels, full-screen mode, density and sleep time-out. Without a window the null
// backend keeps what was set (1920 x 1080 by default); the desktop client writes its window's size here.

#include <cstdint>

namespace Engine {

enum class FullScreenMode : std::int32_t {
    ExclusiveFullScreen = 0,
    FullScreenWindow = 1,
    MaximizedWindow = 2,
    Windowed = 3
};

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 60;
};

class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    static void SetDpi(float dpi);
    static FullScreenMode fullScreenMode();
    static bool fullScreen() { return fullScreenMode() != FullScreenMode::Windowed; }
    /// The display's native mode (what the device offers), not the current render size.
    static Resolution currentResolution();
    static void SetCurrentResolution(const Resolution& resolution);
    /// Changes the render size; recorded by the null backend.
    static void SetResolution(int width, int height, FullScreenMode mode, int refreshRate = 60);
    static int sleepTimeout();
    static void SetSleepTimeout(int seconds);

    /// Back to 1920 x 1080, full-screen window, 160 dpi (tests).
    static void Reset();
};

} // namespace Engine
