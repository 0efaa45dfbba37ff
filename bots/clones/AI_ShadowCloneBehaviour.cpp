/*
 * Sets the clone's bot up and sends it straight into the attacking state; whenever it is back in
 * idle, each idle update tries to attack again.
 */
#include "bots/clones/AI_ShadowCloneBehaviour.h"

#include "bots/AI_Controller.h"
#include "hero/Hero.h"

namespace Vorn::Gameplay {

void AI_ShadowCloneBehaviour::OnInitialize() {
    AI_Behaviour::OnInitialize();
    // The states register with the behaviour once; a second set-up keeps them.
    if (!idle) {
        idle = std::make_unique<AI_Shadow_Idle>(this);
        attacking = std::make_unique<AI_Attacking<AI_ShadowCloneBehaviour>>(this);
    }
    AI_Controller* bot = Manager();
    // Without a controller the states exist, but none is entered here.
    if (bot == nullptr) {
        return;
    }
    bot->Attack.AggressiveMode = true;
    bot->Emotes.enabled = false;
    bot->SetFixedDifficulty(Difficulty::Hard);
    SetState(attacking.get());
}

void AI_ShadowCloneBehaviour::AI_Shadow_Idle::OnUpdate() {
    // An attack is tried only while the bot has a hero.
    if (Manager() != nullptr && Manager()->hasHero) {
        Behaviour->attacking->TryStart();
    }
}

} // namespace Vorn::Gameplay
