#pragma once
// Touches, mouse and keys as the game reads them each frame, fed by the platform or scripted by tests.
//
// Frame-consistent: a press counts as "down" in exactly one frame (GetKeyDown, GetMouseButtonDown) and a
// release as "up" in exactly one; a touch reads Began in the frame it started, then Stationary until it
// moves (Moved in the frames it moved), and Ended or Canceled in its last frame, after which it is gone.
// Changes made between frames count for the next frame; changes made during a frame count for it (see
// InputFrame). The state is void after an engine reset; ResetState clears it at once. Main thread.

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <string_view>
#include <vector>

namespace Engine {

class Input {
public:
    // Touches.
    static int touchCount();
    /// The touch at `index` in order of first contact; a default touch for an index out of range.
    static Touch GetTouch(int index);
    static std::vector<Touch> touches();

    // Mouse.
    static bool mousePresent();
    static Vector3 mousePosition();
    /// Button 0 left, 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    // Keys (Mouse0..Mouse2 read the mouse buttons).
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();

    /// "Mouse X" and "Mouse Y": the mouse movement of this frame; other names: the value last set.
    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name) { return GetAxis(name); }

    // Feeding (the platform layer) and scripting (tests).
    /// Began adds a finger (or restarts it), Moved moves it, Stationary keeps it, Ended and Canceled lift it.
    static void SimulateTouch(int fingerId, const Vector2& position, TouchPhase phase);
    static void SimulateKey(KeyCode key, bool down);
    static void SimulateMouseButton(int button, bool down);
    static void SetMousePresent(bool present);
    static void SimulateMousePosition(const Vector2& position);
    /// The "Mouse X" / "Mouse Y" values of one frame.
    static void SimulateMouseDelta(const Vector2& delta);
    static void SetAxis(std::string_view name, float value);
    /// No touches, keys or buttons, mouse absent at the origin.
    static void ResetState();

    /// Ages touches and per-frame values at the start of a frame (InputFrame calls it).
    static void AdvanceFrame();
};

} // namespace Engine
