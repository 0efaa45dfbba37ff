#pragma once
// The running application: its command line and modes, the frame driver, and the pause, focus and quit
// notifications.
//
// Step runs exactly one frame with the given delta (tests and the headless driver); Run drives frames in
// real time until Quit. The frame order:
//   clocks; the due fixed steps (FixedUpdate on all, the physics step, fixed-step routines), with the
//   frame's frameCount; the pre-update points; starts; Update; routines; LateUpdate; the render phase
//   (per-camera callbacks, also without a window); end-of-frame routines; deferred destruction; requested
//   scene loads.

#include "engine/core/Event.h"

#include <string>
#include <vector>

namespace Engine {

class Application {
public:
    /// Reads the command line: "-batchmode" selects batch mode.
    static void SetCommandLine(const std::vector<std::string>& arguments);
    static const std::vector<std::string>& CommandLine();
    /// The headless test: "-batchmode" on the command line or no graphics device. A client without a
    /// window still has its null graphics device.
    static bool isBatchMode();
    static void SetGraphicsDeviceAvailable(bool available);

    static bool isPlaying() { return true; }
    static bool isEditor() { return false; }
    /// True from Quit on.
    static bool isQuitting();
    static bool isFocused();
    static bool isPaused();

    /// The app's data folder (created on first use); overridable for tests and runs.
    static const std::string& persistentDataPath();
    static void SetPersistentDataPath(std::string path);

    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    /// Vertical sync: frames wait for this many screen refreshes; 0 is off (the target frame rate then
    /// paces them). 1 at start-up. A setting only: the null backend has no screen to wait for.
    static int vSyncCount();
    static void SetVSyncCount(int refreshes);

    /// Runs one frame of `deltaSeconds` (real time; the time scale applies to game time).
    static void Step(float deltaSeconds);
    /// Steps frames of `deltaSeconds` until `seconds` of real time have passed.
    static void StepFor(float seconds, float deltaSeconds);
    /// Drives frames in real time at the target frame rate until Quit is called.
    static void Run();

    /// Raises OnApplicationPause on every active behaviour when the state changes.
    static void SetPaused(bool paused);
    /// Raises OnApplicationFocus on every active behaviour when the state changes.
    static void SetFocused(bool focused);
    /// Asks the platform to open a web address. There is no browser to hand it to here: the address is
    /// recorded (and written to the log), so runs and tests can see what would have opened.
    static void OpenURL(const std::string& url);
    /// Every address OpenURL was given since start-up or the last Shutdown, in order.
    static const std::vector<std::string>& openedURLs();
    /// The system clipboard's text. Without a desktop clipboard it lives in memory for the run; a
    /// windowed client may mirror it to the platform's.
    static const std::string& clipboard();
    static void SetClipboard(std::string text);
    /// The device's language by the engine's English name ("English", "German"...); "Unknown" until the
    /// platform or a test sets it.
    static const std::string& systemLanguage();
    static void SetSystemLanguage(std::string language);
    /// Raises OnApplicationQuit on every active behaviour and the quitting event once, then ends Run.
    static void Quit();

    /// Destroys every object (hooks included) and resets clocks, scenes, routines and modes: the engine
    /// as at process start, for the next test or run. Static events and registries stay.
    static void Shutdown();

    static Event<>& quitting();
    /// Raised at the start of Shutdown, before any object goes: layers with state of their own (requests,
    /// worlds, pools) drop it here.
    static Event<>& shuttingDown();
};

} // namespace Engine
