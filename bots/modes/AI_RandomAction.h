#pragma once
// A short scripted diversion so the bot looks less mechanical: a dive about, or a prop picked up and
// carried or thrown. The routine runs on the action module directly, so this state stays current while it
// runs and goes idle once it has ended.

#include "bots/AI_Behaviour.h"
#include "bots/AI_Controller.h"
#include "bots/modes/BotStateQueries.h"

namespace Vorn::Gameplay {

template <class T>
class AI_RandomAction : public AI_State<T> {
public:
    using AI_State<T>::AI_State;

    /// The share of diversions that dive about.
    static constexpr float DiveShare = 0.25f;

    void Start() override {
        AI_Actions& actions = this->Manager()->Actions;
        actions.StartAction(BotStateQueries::Fraction() < DiveShare ? actions.DiveAndWalkArround()
                                                                    : actions.PickUpRandomItemAndRelocateOrThrow());
    }

    void OnUpdate() override {
        if (this->Manager()->Actions.State == AI_ActionState::None) {
            this->Behaviour->SetState(nullptr);
        }
    }

    void Finish() override { this->Manager()->Actions.StopAction(); }
};

} // namespace Vorn::Gameplay
