/*
 * Copies the input of the owner's hero into the clone's hero on each run. The set-up fixes the
 * difficulty, switches off the clone's own attacks and emotes and remembers the clone component,
 * from which each update finds the owner's record, character and hero anew.
 */
#include "bots/AI_MirrorCloneBehaviour.h"

#include "bots/AI_Controller.h"
#include "bots/IBotMirrorClone.h"
#include "hero/Hero.h"
#include "match/PlayerData.h"
#include "netplay/NetworkCharacter.h"

namespace Vorn::Gameplay {

void AI_MirrorCloneBehaviour::OnInitialize() {
    AI_BehaviourBase::OnInitialize();
    AI_Controller* bot = Manager();
    if (bot == nullptr) {
        return;
    }
    bot->SetFixedDifficulty(Difficulty::Hard);
    bot->Attack.AggressiveMode = false;
    bot->Emotes.enabled = false;
    // The lookup is by interface but the reference holds a Component, hence the cast here and the
    // one back in MirrorController. A missing component leaves it null.
    mirrorController = dynamic_cast<Engine::Component*>(bot->GetComponent<IBotMirrorClone>());
}

IBotMirrorClone* AI_MirrorCloneBehaviour::MirrorController() const {
    return dynamic_cast<IBotMirrorClone*>(mirrorController.Get());
}

void AI_MirrorCloneBehaviour::OnUpdate() {
    Character::Hero* clone = Manager() != nullptr ? Manager()->hero.Get() : nullptr;
    if (clone == nullptr) {
        return;
    }
    IBotMirrorClone* controller = MirrorController();
    PlayerData* owner = controller != nullptr ? controller->OriginalData() : nullptr;
    Networking::NetworkCharacter* character = owner != nullptr ? owner->Character() : nullptr;
    auto* original = character != nullptr ? dynamic_cast<Character::Hero*>(character->Hero()) : nullptr;
    auto& input = clone->Input();
    // Any missing link from the clone component to the owner's hero ends here. Without the reset
    // the clone would go on holding the buttons copied last.
    if (original == nullptr) {
        input.ResetInput();
        return;
    }
    const auto& from = original->Input();
    input.Dive.Set(from.Dive.State());
    input.Jump.Set(from.Jump.State());
    input.Lift.Set(from.Lift.State());
    input.Hit.Set(from.Hit.State());
    input.Super.Set(from.Super.State());
    input.Aim.Set(from.Aim.State());
    input.move = from.move;
    input.aim = from.aim;
}

} // namespace Vorn::Gameplay
