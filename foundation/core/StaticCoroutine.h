#pragma once
// The hidden host on which code without a scene object of its own runs routines. Made on first use,
// hidden and never destroyed by scene loads.

#include "engine/core/Routine.h"
#include "foundation/core/MonoSingletonCreatable.h"

namespace SharedUtility {

class StaticCoroutine : public MonoSingletonCreatable<StaticCoroutine> {
    ENGINE_TYPE("SharedUtility.StaticCoroutine")
public:
    /// Starts the routine on the host; its first step runs before this returns.
    static Engine::Coroutine Start(Engine::Routine routine);
    /// Stops a routine started on the host.
    static void Stop(const Engine::Coroutine& routine);

protected:
    using Engine::Behaviour::Start;
    void OnSingletonInitialize() override;
};

} // namespace SharedUtility
