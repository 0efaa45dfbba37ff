#pragma once
// A bot behaviour as a state machine over states of its own class T. It starts with no state; each
// subclass makes its first state current in its OnInitialize (after calling this one). None written as
// the state means the idle state. The states are walked in the order they were made.

#include "bots/AI_BehaviourBase.h"
#include "bots/AI_Controller.h"
#include "bots/AI_CoroutineAction.h"
#include "bots/AI_State.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace Vorn::Gameplay {

template <class T>
class AI_Behaviour : public AI_BehaviourBase {
public:
    AI_State<T>* State() const { return m_state; }
    /// None is the idle state; the current state again does nothing. Otherwise the old state's Finish,
    /// the switch, the new state's Start, then OnStateChanged. Start and Finish may switch again.
    void SetState(AI_State<T>* value) {
        if (value == nullptr) {
            value = Idle();
        }
        if (value == m_state) {
            return;
        }
        // The old state is detached while it finishes, so that a state it switches to is finished in
        // turn instead of the old one finishing twice.
        while (m_state != nullptr) {
            AI_State<T>* leaving = std::exchange(m_state, nullptr);
            leaving->Finish();
            if (m_state == value) {
                return;
            }
        }
        m_state = value;
        if (value != nullptr) {
            value->Start();
        }
        OnStateChanged();
    }

    void StartAction(Engine::Routine routine) override {
        SetState(CoroutineAction.get());
        this->Manager()->Actions.StartAction(std::move(routine));
    }

    void Reset() override {
        AI_BehaviourBase::Reset();
        SetState(nullptr);
    }

    void Destroy() override {
        AI_BehaviourBase::Destroy();
        const std::vector<AI_State<T>*> states = AllStates;
        for (AI_State<T>* state : states) {
            state->Destroy();
        }
    }

    /// The state while an action routine runs.
    std::unique_ptr<AI_CoroutineAction<T>> CoroutineAction;
    /// Every state of this behaviour, in the order they were made; states add and remove themselves.
    std::vector<AI_State<T>*> AllStates;

protected:
    void OnInitialize() override {
        AI_BehaviourBase::OnInitialize();
        CoroutineAction = std::make_unique<AI_CoroutineAction<T>>(static_cast<T*>(this));
    }
    void OnUpdate() override {
        if (m_state != nullptr) {
            m_state->Update();
        }
    }

    /// The state that none stands for.
    virtual AI_State<T>* Idle() = 0;
    virtual void OnStateChanged() {}

private:
    AI_State<T>* m_state = nullptr;
};

template <class T>
AI_State<T>::AI_State(T* behaviour) : Behaviour(behaviour) {
    if (Behaviour != nullptr) {
        auto& states = Behaviour->AllStates;
        if (std::find(states.begin(), states.end(), this) == states.end()) {
            states.push_back(this);
        }
    }
}

template <class T>
AI_Controller* AI_State<T>::Manager() const {
    return Behaviour != nullptr ? Behaviour->Manager() : nullptr;
}

template <class T>
bool AI_State<T>::TryStart() {
    Behaviour->SetState(this);
    return true;
}

template <class T>
void AI_State<T>::Destroy() {
    if (Behaviour != nullptr) {
        std::erase(Behaviour->AllStates, this);
    }
}

template <class T>
void AI_CoroutineAction<T>::OnUpdate() {
    if (!this->Manager()->Actions.Current()) {
        this->Behaviour->SetState(nullptr);
    }
}

template <class T>
void AI_CoroutineAction<T>::Finish() {
    this->Manager()->Actions.StopAction();
}

} // namespace Vorn::Gameplay
