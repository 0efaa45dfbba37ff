#pragma once
// Anything that can be played, paused, restarted and killed and that reports the completion of each
// step (loop) and of the whole; action triggers drive players from UI events.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace Vorn::UI {

class TweenPlayer : public Engine::Behaviour {
public:
    Engine::Event<> OnCompleted;
    Engine::Event<> OnStepCompleted;

    virtual bool IsPlaying() const = 0;
    virtual void Play() = 0;
    virtual void Restart() = 0;
    virtual void Pause() = 0;
    virtual void Kill() = 0;
    virtual void OnSequenceStepCompleted();
    virtual void OnSequenceCompleted();

protected:
    TweenPlayer() = default;
    // Listeners belong to the instance they subscribed to.
    TweenPlayer& operator=(const TweenPlayer& other) {
        Behaviour::operator=(other);
        return *this;
    }
};

} // namespace Vorn::UI
