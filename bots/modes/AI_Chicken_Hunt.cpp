/*
 * Turns a chosen chicken into a job for the controller's relocation module and then only watches
 * that job. TryStart and Hunt both need an own base, since its position is the drop point. The
 * state keeps the chicken in target to notice a rival lifting it, while the module's own target
 * tells whether the job still runs. Either ending leaves through SetState(nullptr).
 */
#include "bots/modes/AI_Chicken_Hunt.h"

#include "bots/modes/AI_ChickenBehaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "hero/ChickenObject.h"
#include "hero/InteractableObject.h"
#include "match/modes/chicken/ChickenArenaBase.h"

#include <limits>

namespace Vorn::Gameplay {

AI_Chicken_Hunt::AI_Chicken_Hunt(AI_ChickenBehaviour* behaviour) : AI_State(behaviour) {}

ChickenObject* AI_Chicken_Hunt::FindChicken(const Engine::Vector3& worldPos) const {
    const std::uint32_t team = BotStateQueries::TeamOf(*Manager());
    ChickenObject* best = nullptr;
    float bestSqr = std::numeric_limits<float>::max();
    for (ChickenObject* chicken : ChickenObject::Spawned) {
        // An owner id equal to the team marks a chicken already home; free ones (owner 0) and
        // those of other sides stay in the running.
        if (chicken == nullptr || chicken->LiftedBy.CurrentlyPickedUpBy() != nullptr || chicken->OwnerId() == team) {
            continue;
        }
        const float sqr = (chicken->Body()->position() - worldPos).SqrMagnitude();
        if (sqr < bestSqr) {
            best = chicken;
            bestSqr = sqr;
        }
    }
    return best;
}

bool AI_Chicken_Hunt::TryStart(const Engine::Vector3& worldPos) {
    ChickenObject* chicken = FindChicken(worldPos);
    // The base is checked before Hunt because Hunt returns nothing: it would reset the state
    // itself while the caller still read true.
    if (chicken == nullptr || Behaviour->BaseOf(BotStateQueries::TeamOf(*Manager())) == nullptr) {
        return false;
    }
    Hunt(chicken);
    return true;
}

void AI_Chicken_Hunt::Hunt(ChickenObject* chicken) {
    const ChickenArenaBase* home = Behaviour->BaseOf(BotStateQueries::TeamOf(*Manager()));
    if (chicken == nullptr || home == nullptr) {
        if (chicken == nullptr) {
            Engine::Debug::LogError("Chicken is null, unable to start hunting");
        }
        Behaviour->SetState(nullptr);
        return;
    }
    target = chicken;
    // The hands hold the chicken's body; its interactable, when it has one, is what the carrying checks.
    Engine::Component* carried = PhysicsUtility::InteractableObject::Spawned.Find(chicken->Body());
    if (carried == nullptr) {
        carried = chicken;
    }
    Manager()->Relocate.Relocate(carried, home->transform()->position());
    AI_State::TryStart();
}

void AI_Chicken_Hunt::OnUpdate() {
    AI_Relocate& relocate = Manager()->Relocate;
    const ChickenObject* chicken = target.Get();
    const Character::Hero* carrier = chicken != nullptr ? chicken->LiftedBy.CurrentlyPickedUpBy() : nullptr;
    // The bot's own hero as carrier is the normal middle of the job; another hero's grip cancels
    // it, a teammate's included.
    if (carrier != nullptr && carrier != Manager()->hero.Get()) {
        relocate.Relocate(nullptr, Engine::Vector3::zero);
        Behaviour->SetState(nullptr);
        return;
    }
    if (relocate.Target.Get() == nullptr) {
        Behaviour->SetState(nullptr);
    }
}

// Clearing the module here keeps it from carrying on under the next state.
void AI_Chicken_Hunt::Finish() {
    target = nullptr;
    Manager()->Relocate.Relocate(nullptr, Engine::Vector3::zero);
}

} // namespace Vorn::Gameplay
