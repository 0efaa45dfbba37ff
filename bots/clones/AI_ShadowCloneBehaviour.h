#pragma once
// Drives a shadow clone: it hunts enemies on its own without pause, choosing a new one whenever the
// attacking state gives up. It plays hard, hits anyone in reach and does not chat.

#include "bots/AI_Behaviour.h"
#include "bots/modes/AI_Attacking.h"

#include <memory>

namespace Vorn::Gameplay {

class AI_ShadowCloneBehaviour : public AI_Behaviour<AI_ShadowCloneBehaviour> {
public:
    /// Idle only until an enemy can be attacked again.
    class AI_Shadow_Idle : public AI_State<AI_ShadowCloneBehaviour> {
    public:
        using AI_State::AI_State;
        void OnUpdate() override;
    };

    float UpdateInterval() const override { return 0.1f; }

    std::unique_ptr<AI_Shadow_Idle> idle;
    std::unique_ptr<AI_Attacking<AI_ShadowCloneBehaviour>> attacking;

protected:
    void OnInitialize() override;
    AI_State<AI_ShadowCloneBehaviour>* Idle() override { return idle.get(); }
};

} // namespace Vorn::Gameplay
