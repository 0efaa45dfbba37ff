/*
 * Opens the desktop window and drives the game from it, one frame per call. Open settles the
 * pacing and fills the state that later calls share; Frame then pumps events, maps input, steps
 * the engine, syncs the sound, saves a requested picture and sleeps, in that order. Sound is
 * optional, while a missing backend makes Open fail. A build without the desktop backend gets
 * stubs with the same interface.
 */
#include "apps/vorn-client/ClientWindow.h"

#include "apps/vorn-client/HeroesOnScreen.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualInput.h"

#ifdef VORN_HAS_DESKTOP
#include "engine/desktop/DesktopAudio.h"
#include "engine/desktop/DesktopBackend.h"
#endif

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

namespace Vorn::Client {

#ifdef VORN_HAS_DESKTOP
// Defined here so that the header needs no desktop types. Members are destroyed in reverse order,
// so the sound device goes before the backend.
struct ClientWindow::State {
    std::unique_ptr<Engine::Desktop::DesktopBackend> backend;
    /// Null on a machine without a sound device: the game runs silent.
    std::unique_ptr<Engine::Desktop::DesktopAudio> audio;
    // The least time between the starts of two frames: at 60 a second, about 16.7 ms.
    std::chrono::steady_clock::duration frameLength{};
    // The start of the previous frame, or the creation of this state before the first one.
    std::chrono::steady_clock::time_point last = std::chrono::steady_clock::now();
    // Whether a movement key was held in the last frame.
    bool moving = false;
    // Pictures still to be taken, as frame number and path.
    std::vector<std::pair<int, std::string>> screenshots;
};

namespace {
struct KeyButton {
    Engine::KeyCode key;
    const char* button;
};
constexpr KeyButton kKeyButtons[] = {{Engine::KeyCode::Space, "jump"},
                                     {Engine::KeyCode::LeftShift, "dive"},
                                     {Engine::KeyCode::E, "super"},
                                     {Engine::KeyCode::Q, "aim"}};
// Indexed by mouse button number, so the loop in MapKeys must not run past its two entries.
constexpr const char* kMouseButtons[] = {"hit", "lift"};

// Presses and releases follow the keys' edges only, so that the on-screen controls keep theirs.
void MapKeys(bool& moving) {
    using Engine::Input;
    using Engine::KeyCode;
    using Engine::VirtualInput;
    for (const KeyButton& entry : kKeyButtons) {
        if (Input::GetKeyDown(entry.key)) {
            VirtualInput::SetButtonDown(entry.button);
        } else if (Input::GetKeyUp(entry.key)) {
            VirtualInput::SetButtonUp(entry.button);
        }
    }
    for (int button = 0; button < 2; ++button) {
        if (Input::GetMouseButtonDown(button)) {
            VirtualInput::SetButtonDown(kMouseButtons[button]);
        } else if (Input::GetMouseButtonUp(button)) {
            VirtualInput::SetButtonUp(kMouseButtons[button]);
        }
    }
    // Opposite keys held together cancel out to 0.
    const auto axis = [](KeyCode negative, KeyCode positive) {
        return (Input::GetKey(positive) ? 1.0f : 0.0f) - (Input::GetKey(negative) ? 1.0f : 0.0f);
    };
    const float horizontal = axis(KeyCode::A, KeyCode::D);
    const float vertical = axis(KeyCode::S, KeyCode::W);
    const bool held = horizontal != 0.0f || vertical != 0.0f;
    // The frame after release still writes, to bring the axes back to 0. With D let go, one last
    // write sets "horizontal" to 0, and from then on the on-screen stick has the axes to itself.
    if (held || moving) {
        VirtualInput::SetAxis("horizontal", horizontal);
        VirtualInput::SetAxis("vertical", vertical);
    }
    moving = held;
}
} // namespace

std::unique_ptr<ClientWindow> ClientWindow::Open(int fpsCap, std::string& error) {
    Engine::Desktop::WindowOptions options;
    // Without a cap the frames wait for the display; the game's own settings may change it later.
    Engine::Application::SetVSyncCount(fpsCap == 0 ? 1 : 0);
    auto backend = Engine::Desktop::DesktopBackend::Start(options, error);
    if (!backend) {
        return nullptr;
    }
    // The constructor is private, which rules out make_unique.
    std::unique_ptr<ClientWindow> window(new ClientWindow());
    window->state_ = std::make_unique<State>();
    window->state_->backend = std::move(backend);
    std::string audioError;
    window->state_->audio = Engine::Desktop::DesktopAudio::Open(audioError);
    if (!window->state_->audio) {
        std::fprintf(stderr, "vorn-client: %s; playing without sound\n", audioError.c_str());
    }
    // Without a cap, the display's rate: waiting for its refresh alone is not enough where there is none
    // to wait for (a virtual display).
    const int refresh = window->state_->backend->window().refreshRate();
    // A cap of 30 gives 30 whatever the display; without a cap, a refresh of 144 gives 144 and an
    // unknown one (0) gives 60.
    const int rate = fpsCap > 0 ? fpsCap : refresh > 0 ? refresh : 60;
    window->state_->frameLength = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(1.0 / rate));
    return window;
}

// The header only declares State, and deleting it through the unique_ptr needs the full type.
ClientWindow::~ClientWindow() = default;

void ClientWindow::AddScreenshot(int frame, std::string path) {
    state_->screenshots.emplace_back(frame, std::move(path));
}

bool ClientWindow::Frame() {
    State& state = *state_;
    if (!state.backend->window().PumpEvents()) {
        return false;
    }
    const auto now = std::chrono::steady_clock::now();
    // A stall (a dragged window, a breakpoint) counts as a tenth of a second, not as a leap.
    lastDelta_ = std::min(std::chrono::duration<float>(now - state.last).count(), 0.1f);
    state.last = now;
    MapKeys(state.moving);
    // The frame's picture is read only for the frames asked for.
    const int next = Engine::Time::frameCount() + 1;
    const auto shot = std::find_if(state.screenshots.begin(), state.screenshots.end(),
                                   [next](const auto& entry) { return entry.first == next; });
    // Chosen before the step, because the picture is drawn during it.
    state.backend->SetCapture(shot != state.screenshots.end());
    // A zero delta is stepped as a sixtieth of a second, though lastDelta() still reports 0.
    Engine::Application::Step(lastDelta_ > 0.0f ? lastDelta_ : 1.0f / 60.0f);
    if (state.audio) {
        state.audio->Sync();
    }
    if (shot != state.screenshots.end()) {
        if (state.backend->lastFrame().WritePng(shot->second)) {
            PrintHeroesOnScreen();
            std::printf("vorn-client: screenshot of frame %d in %s\n", next, shot->second.c_str());
            std::fflush(stdout);
        }
        // Dropped even when the file could not be written, so a failed picture is not tried again.
        state.screenshots.erase(shot);
    }
    // Counted from the frame's start, so work is part of the wait: 5 ms of work in a 16.7 ms frame
    // leaves about 11.7 ms of sleep, and a frame that overran does not sleep.
    std::this_thread::sleep_until(now + state.frameLength);
    return true;
}
#else
struct ClientWindow::State {};

// Open is the only way to get a ClientWindow, so none exists in this build and the members below
// serve only to link.
std::unique_ptr<ClientWindow> ClientWindow::Open(int, std::string& error) {
    error = "this build has no window backend (SDL2 and epoxy were not found when it was configured)";
    return nullptr;
}

ClientWindow::~ClientWindow() = default;

void ClientWindow::AddScreenshot(int, std::string) {}

bool ClientWindow::Frame() {
    return false;
}
#endif

} // namespace Vorn::Client
