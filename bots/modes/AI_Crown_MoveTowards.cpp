/*
 * Sends the bot to a free crown and gives up the walk once no free crown is left near the goal.
 * OnUpdate checks this at each run, while the owner-change event reacts at once. The event is
 * subscribed from construction to Destroy, so its handler also runs while another state is
 * current.
 */
#include "bots/modes/AI_Crown_MoveTowards.h"

#include "bots/modes/AI_CrownBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "foundation/tools/ToolsRandom.h"
#include "hero/Constants.h"
#include "match/modes/crown/CrownModeEvents.h"
#include "match/modes/crown/CrownObject.h"

namespace Vorn::Gameplay {
namespace {

using CrownOwnerHandler = Engine::Action<PlayerData*, PlayerData*, CrownObject*>;

} // namespace

AI_Crown_MoveTowards::AI_Crown_MoveTowards(AI_CrownBehaviour* behaviour) : AI_State(behaviour) {
    CrownModeEvents::OnCrownOwnerChanged.Add(CrownOwnerHandler::Bind<&AI_Crown_MoveTowards::OnCrownOwnerChanged>(this));
}

void AI_Crown_MoveTowards::Destroy() {
    // Binds the same method and object again so that the removal matches the handler added in the
    // constructor.
    CrownModeEvents::OnCrownOwnerChanged.Remove(CrownOwnerHandler::Bind<&AI_Crown_MoveTowards::OnCrownOwnerChanged>(this));
    AI_State::Destroy();
}

bool AI_Crown_MoveTowards::TryStart() {
    const CrownObject* crown = SharedUtility::Tools::RandomElement(
        CrownObject::Spawned, [](const CrownObject* c) { return c != nullptr && c->OwnerId() == 0; });
    if (crown == nullptr) {
        return false;
    }
    const Engine::Vector3 at = crown->transform()->position();
    Engine::RaycastHit hit;
    Engine::Vector3 destination = at + Engine::Vector3{0.0f, -1.0f, 0.0f};
    if (Engine::Physics::Raycast(at, Engine::Vector3{0.0f, -1.0f, 0.0f}, hit, GroundRayLength,
                                 Character::Constants::Layers::EnvironmentShifted())) {
        destination = hit.point + Engine::Vector3{0.5f, 0.5f, 0.5f};
    }
    AI_State::TryStart();
    Manager()->Movement.SetDestination(destination);
    return true;
}

void AI_Crown_MoveTowards::OnUpdate() {
    const AI_Movement& movement = Manager()->Movement;
    // Any free crown will do here: the walk goes on if the chosen one is gone but another lies
    // within a metre of the goal.
    if (!movement.HasDestination || !AI_CrownBehaviour::FreeCrownNear(movement.Destination)) {
        Behaviour->SetState(nullptr);
    }
}

void AI_Crown_MoveTowards::OnCrownOwnerChanged(PlayerData* owner, PlayerData* /*previous*/, CrownObject* crown) {
    AI_Controller* bot = Manager();
    const Character::Hero* hero = bot != nullptr ? BotStateQueries::OwnHero(*bot) : nullptr;
    if (hero == nullptr) {
        return;
    }
    // Gaining a crown ends whatever state is running, so that idle can choose to keep it.
    if (owner != nullptr && owner == bot->player.Get()) {
        Behaviour->SetState(nullptr);
        return;
    }
    // A null owner means the crown is now free. At 2 metres (4 < 5) the bot decides anew, at 3 (9)
    // it does not.
    if (owner == nullptr && crown != nullptr &&
        (crown->transform()->position() - hero->transform()->position()).SqrMagnitude() < DropNoticeSqr) {
        Behaviour->SetState(nullptr);
        return;
    }
    // Other changes matter only to a running walk; in another state the destination is not a
    // crown's.
    if (Behaviour->State() == this && !AI_CrownBehaviour::FreeCrownNear(bot->Movement.Destination)) {
        Behaviour->SetState(nullptr);
    }
}

} // namespace Vorn::Gameplay
