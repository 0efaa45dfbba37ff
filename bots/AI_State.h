#pragma once
// One state of a bot behaviour of type T (an AI_Behaviour<T>). It registers itself with its behaviour
// when constructed and leaves in Destroy; the behaviour owns it. Its OnUpdate runs behind its own
// interval, on top of the behaviour's.

#include "engine/core/Time.h"

namespace Vorn::Gameplay {

class AI_Controller;

template <class T>
class AI_State {
public:
    explicit AI_State(T* behaviour);
    virtual ~AI_State() = default;
    AI_State(const AI_State&) = delete;
    AI_State& operator=(const AI_State&) = delete;

    /// The owning controller (the behaviour's manager).
    AI_Controller* Manager() const;

    virtual float UpdateInterval() const { return 0.033333f; }
    /// Makes this the behaviour's state; subclasses answer false when they cannot start.
    virtual bool TryStart();
    virtual void Start() {}
    /// The throttle, then OnUpdate.
    virtual void Update() {
        const float now = Engine::Time::time();
        if (now > nextUpdateTime) {
            nextUpdateTime = now + UpdateInterval();
            OnUpdate();
        }
    }
    virtual void OnUpdate() {}
    virtual void Finish() {}
    /// Leaves the behaviour's states.
    virtual void Destroy();

    T* Behaviour = nullptr;
    float nextUpdateTime = 0.0f;
};

} // namespace Vorn::Gameplay
