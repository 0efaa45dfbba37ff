#pragma once
// A knocked-out bot revives itself the way a player does, by pressing Jump: held for the settings'
// revive speed, released for the rest of each second. It becomes current the moment the bot's own
// character is knocked out and goes idle once the ragdoll is no longer unconscious. A press in progress
// runs out by itself.

#include "bots/AI_Behaviour.h"
#include "bots/AI_Controller.h"
#include "hero/Hero.h"
#include "hero/RagdollState.h"
#include "match/ModeEventsBase.h"
#include "match/PlayerData.h"
#include "netplay/NetworkCharacter.h"

namespace Vorn::Gameplay {

template <class T>
class AI_Revive : public AI_State<T> {
public:
    explicit AI_Revive(T* behaviour) : AI_State<T>(behaviour) { ModeEventsBase::OnHealthStateChange.Add(Handler()); }

    void OnUpdate() override {
        AI_Controller* bot = this->Manager();
        Character::Hero* hero = bot->hero.Get();
        const Character::RagdollState* ragdoll = hero != nullptr ? hero->Movement.ragdoll : nullptr;
        if (ragdoll == nullptr || ragdoll->State() != Character::HeroState::Unconscious) {
            this->Behaviour->SetState(nullptr);
            return;
        }
        Networking::Input::DigitalState& jump = hero->Input().Jump;
        if (jump.State()) {
            return;
        }
        const float pressFor = bot->settings->slefReviveSpeed;
        if (jump.TimeSinceStateUpdate() > 1.0f - pressFor) {
            jump.Press(pressFor);
        }
    }

    void Destroy() override {
        ModeEventsBase::OnHealthStateChange.Remove(Handler());
        AI_State<T>::Destroy();
    }

    void OnHealthStateChange(Networking::NetworkCharacter* character, Character::HealthState /*state*/) {
        AI_Controller* bot = this->Manager();
        if (bot == nullptr || !bot->hasHero || character == nullptr || !bot->player ||
            character != bot->player->Character()) {
            return;
        }
        if (character->GetHealthState() == Character::HealthState::Unconscious) {
            this->Behaviour->SetState(this);
        }
    }

private:
    Engine::Action<Networking::NetworkCharacter*, Character::HealthState> Handler() {
        return Engine::Action<Networking::NetworkCharacter*, Character::HealthState>::template Bind<
            &AI_Revive::OnHealthStateChange>(this);
    }
};

} // namespace Vorn::Gameplay
