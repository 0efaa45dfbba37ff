#pragma once
// The state a behaviour is in while an action routine it started runs: back to idle once the routine
// has ended or was stopped; leaving the state stops the routine.

#include "bots/AI_State.h"

namespace Vorn::Gameplay {

template <class T>
class AI_CoroutineAction : public AI_State<T> {
public:
    using AI_State<T>::AI_State;

    void OnUpdate() override;
    void Finish() override;
};

} // namespace Vorn::Gameplay
