#pragma once
// A prop that moves back and forth in delay, attack, sustain and decay phases. Declared here with what
// the obstacle segments drive: the start switch, the phase and the play and stop commands; the motion
// itself belongs to the arena's prop work.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"

#include <cstdint>

namespace Vorn::Gameplay {

enum class YoyoState : std::int32_t { Disabled = 0, Delay = 2, Attack = 4, Sustain = 8, Decay = 16 };

class YoyoRigidbody : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.YoyoRigidbody")
public:
    bool playOnStart = true;
    YoyoState m_state = YoyoState::Disabled;

    /// Starts the cycle at its delay phase.
    virtual void Play() { m_state = YoyoState::Delay; }
    virtual void Stop() { m_state = YoyoState::Disabled; }

    static const Engine::FieldTable& DesignerFields() {
        static const auto table = Engine::FieldTable().Field("playOnStart", &YoyoRigidbody::playOnStart);
        return table;
    }

protected:
    void Start() override {
        if (playOnStart) {
            Play();
        }
    }
};

} // namespace Vorn::Gameplay
