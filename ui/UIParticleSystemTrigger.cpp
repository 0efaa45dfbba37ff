/*
 * Finds the particle effect on first use and, on each Invoke, stops it before applying the chosen
 * action.
 */
#include "ui/UIParticleSystemTrigger.h"

#include "engine/core/GameObject.h"

namespace Vorn::UI {

const Engine::EnumTable& DescribeEnum(UIParticleSystemTrigger::Action) {
    static const Engine::EnumTable table{{{"Play", 1}, {"Pause", 2}, {"Stop", 3}}};
    return table;
}

UIParticleSystemTrigger& UIParticleSystemTrigger::operator=(const UIParticleSystemTrigger& other) {
    ActionTriggerBase::operator=(other);
    action = other.action;
    return *this;
}

const Engine::FieldTable& UIParticleSystemTrigger::DesignerFields() {
    static const auto table = Engine::FieldTable(&ActionTriggerBase::DesignerFields())
                                  .Field("action", &UIParticleSystemTrigger::action);
    return table;
}

Engine::ParticleSystem* UIParticleSystemTrigger::Player() {
    // The flag also remembers a failed lookup: an object without an effect is searched once, and
    // an effect added afterwards is not found.
    if (!fetched_) {
        fetched_ = true;
        player_ = GetComponent<Engine::ParticleSystem>();
    }
    return player_.Get();
}

void UIParticleSystemTrigger::Invoke() {
    Engine::ParticleSystem* effect = Player();
    if (effect == nullptr) {
        return;
    }
    // Gives Play and Pause the same starting point whatever the effect was doing. An action value
    // outside the three cases leaves it stopped.
    effect->Stop();
    switch (action) {
    case Action::Play:
        effect->Play();
        break;
    case Action::Pause:
        effect->Pause();
        break;
    case Action::Stop:
        effect->Stop();
        break;
    }
}

} // namespace Vorn::UI
