#pragma once
// A handle on at most one running routine of its owner: starting a new one stops the old one.
//
// Routines run on a host behaviour (by default the hidden persistent host, StaticCoroutine). If the host
// is destroyed or deactivated the routine ends without clearing the handle, so IsStarted stays true until
// the next Stop or Start. Destroying the handle stops its routine. Main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace SharedUtility {

class CoroutineX {
public:
    /// Hosted by StaticCoroutine.Inst.
    CoroutineX();
    explicit CoroutineX(Engine::Behaviour* mono);
    /// A copy starts idle on the same host.
    CoroutineX(const CoroutineX& other) : Mono(other.Mono) {}
    CoroutineX& operator=(const CoroutineX&) { return *this; }
    virtual ~CoroutineX();

    Engine::Ref<Engine::Behaviour> Mono;

    bool IsStarted() const { return static_cast<bool>(current); }
    /// Stops the running routine if any, then starts the given one wrapped.
    void Start(Engine::Routine instructions);
    /// Stops the running routine; true when one was running.
    bool Stop();

protected:
    /// Runs the routine nested, then clears the handle.
    virtual Engine::Routine Wrap(Engine::Routine instructions);

    Engine::Coroutine current;
};

} // namespace SharedUtility
