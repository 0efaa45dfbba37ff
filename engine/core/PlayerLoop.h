#pragma once
// Points of the frame where the engine's layers (physics, networking, rendering) plug their work in.
// Callbacks of one point run in the order of their `order` value, then of registration. Main thread.

#include "engine/core/Delegate.h"

namespace Engine {

class Behaviour;

enum class LoopPoint {
    BeforeFixedUpdate, ///< in each fixed step, before FixedUpdate
    AfterFixedUpdate,  ///< in each fixed step, after FixedUpdate, before the physics step
    PhysicsStep,       ///< in each fixed step: simulation, then contact and trigger callbacks
    BeforeUpdate,      ///< after the fixed steps, before Update (the client's network receive)
    AfterUpdate,       ///< after Update, before the routines
    BeforeLateUpdate,  ///< after the routines, before LateUpdate
    AfterLateUpdate,   ///< after LateUpdate
    Render,            ///< the render phase: cameras and their per-camera callbacks
    EndOfFrame,        ///< after the end-of-frame routines, before deferred destruction
};

class PlayerLoop {
public:
    static void Add(LoopPoint point, Action<> callback, int order = 0);
    static void Remove(LoopPoint point, const Action<>& callback);
    /// Profiling runs: called before (`done` false) and after (`done` true) each behaviour's FixedUpdate,
    /// Update and LateUpdate while set (those the frame calls: not a class's inherited empty one); an empty
    /// action unsets it.
    static void SetBehaviourProbe(Action<const Behaviour&, bool> probe);
};

} // namespace Engine
