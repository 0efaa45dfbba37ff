#include "engine/render/Screen.h"

#include "engine/render/NullRenderLog.h"

#include <string>

namespace Engine {

namespace {
struct ScreenState {
    int width = 1920;
    int height = 1080;
    float dpi = 160.0f;
    FullScreenMode mode = FullScreenMode::FullScreenWindow;
    Resolution native{1920, 1080, 60};
    int sleepTimeout = -1;
};

ScreenState& State() {
    static ScreenState state;
    return state;
}
} // namespace

int Screen::width() {
    return State().width;
}
int Screen::height() {
    return State().height;
}
float Screen::dpi() {
    return State().dpi;
}
void Screen::SetDpi(float dpi) {
    State().dpi = dpi;
}
FullScreenMode Screen::fullScreenMode() {
    return State().mode;
}
Resolution Screen::currentResolution() {
    return State().native;
}
void Screen::SetCurrentResolution(const Resolution& resolution) {
    State().native = resolution;
}

void Screen::SetResolution(int width, int height, FullScreenMode mode, int refreshRate) {
    auto& state = State();
    state.width = width > 0 ? width : state.width;
    state.height = height > 0 ? height : state.height;
    state.mode = mode;
    NullRenderLog::Record("resolution " + std::to_string(state.width) + "x" + std::to_string(state.height) +
                          "@" + std::to_string(refreshRate));
}

int Screen::sleepTimeout() {
    return State().sleepTimeout;
}
void Screen::SetSleepTimeout(int seconds) {
    State().sleepTimeout = seconds;
}

void Screen::Reset() {
    State() = ScreenState{};
}

} // namespace Engine
