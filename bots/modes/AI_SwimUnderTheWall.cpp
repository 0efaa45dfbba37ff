/*
 * Switches bots to swimming while they cross a wall, driven by the enter and exit events of a
 * trigger volume. An enter goes through CheckAI, which lists the bot and asks its paint weapon to
 * swim if HeadsThroughWall agrees; an exit unlists it and restores the weapon. The swimmingAI list
 * ties the two together, so a bot is switched once per stay.
 */
#include "bots/modes/AI_SwimUnderTheWall.h"

#include "bots/AI_Controller.h"
#include "bots/AI_VolumeTrigger.h"
#include "bots/modes/AI_PaintBehaviour.h"
#include "bots/modes/BotStateQueries.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "netcode/NetworkServer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Vorn::Gameplay {

// Copies the two designer fields only; the list of swimmers and the attached hooks stay those of
// each object.
AI_SwimUnderTheWall& AI_SwimUnderTheWall::operator=(const AI_SwimUnderTheWall& other) {
    Behaviour::operator=(other);
    trigger = other.trigger;
    wallDirection = other.wallDirection;
    return *this;
}

const Engine::FieldTable& AI_SwimUnderTheWall::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("trigger", &AI_SwimUnderTheWall::trigger)
                                  .Field("wallDirection", &AI_SwimUnderTheWall::wallDirection);
    return table;
}

void AI_SwimUnderTheWall::Start() {
    if (!Netcode::NetworkServer::active()) {
        if (AI_VolumeTrigger* volume = trigger.Get()) {
            Engine::Object::Destroy(volume);
        }
        Engine::Object::Destroy(this);
        return;
    }
    using Handler = VolumeHooks::Handler;
    hooks_.Attach(trigger.Get(), Handler::Bind<&AI_SwimUnderTheWall::OnAiEnter>(this),
                  Handler::Bind<&AI_SwimUnderTheWall::OnAiExit>(this));
}

void AI_SwimUnderTheWall::OnDestroy() {
    // The attached handlers are bound to this object, so they must not outlive it.
    hooks_.Detach();
}

bool AI_SwimUnderTheWall::Swimming(const AI_Controller* ai) const {
    return std::any_of(swimmingAI.begin(), swimmingAI.end(),
                       [ai](const Engine::Ref<AI_Controller>& each) { return each.Get() == ai; });
}

namespace {

// Null for a bot whose behaviour is not a paint one. Such a bot is still listed as swimming, but
// no weapon state changes.
IBotPaintWeapon* WeaponOfBot(AI_Controller& ai) {
    auto* paint = dynamic_cast<AI_PaintBehaviour*>(ai.Behaviour.get());
    return paint != nullptr ? paint->Weapon() : nullptr;
}

} // namespace

void AI_SwimUnderTheWall::OnAiEnter(AI_Controller* ai) {
    CheckAI(ai);
}

void AI_SwimUnderTheWall::CheckAI(AI_Controller* ai) {
    if (ai == nullptr || !ai->Movement.HasDestination || Swimming(ai)) {
        return;
    }
    const Character::Hero* hero = ai->hero.Get();
    if (hero == nullptr) {
        return;
    }
    const Engine::Vector3 n = transform()->TransformDirection(wallDirection).Normalized();
    if (!HeadsThroughWall(n, transform()->position(), BotStateQueries::PelvisOf(*hero),
                          ai->Movement.Agent.NextCorner())) {
        return;
    }
    swimmingAI.emplace_back(ai);
    if (IBotPaintWeapon* weapon = WeaponOfBot(*ai)) {
        weapon->TrySetState(IBotPaintWeapon::Swim);
    }
}

// Treats the leg as a ray, so the corner itself may lie short of the wall. With normal (1, 0, 0),
// the wall at x = 5, the pelvis at x = 2 and the corner at x = 4, the result is 3 / 1 > 0: true.
// Walking away gives 3 / -1: false. From x = 8 towards x = 4 it is -3 / -1: true, so either side
// works.
bool AI_SwimUnderTheWall::HeadsThroughWall(const Engine::Vector3& wallNormal,
                                           const Engine::Vector3& wallPoint, const Engine::Vector3& pelvis,
                                           const Engine::Vector3& nextCorner) {
    const Engine::Vector3 ahead = nextCorner - pelvis;
    const float length = ahead.Magnitude();
    // A corner practically at the pelvis has no usable direction; the zero vector makes the next
    // test return false.
    const Engine::Vector3 d = length < 0.00001f ? Engine::Vector3::zero : ahead / length;
    const float along = Engine::Vector3::Dot(wallNormal, d);
    // Keeps the division below from dividing by zero when the bot moves parallel to the wall. The
    // bound is so tiny that even a very shallow approach still counts.
    if (std::fabs(along) < 8.0f * std::numeric_limits<float>::denorm_min()) {
        return false;
    }
    return Engine::Vector3::Dot(wallNormal, wallPoint - pelvis) / along > 0.0f;
}

void AI_SwimUnderTheWall::OnAiExit(AI_Controller* ai) {
    // A bot that entered without starting to swim is not listed, so its weapon state is left alone
    // here.
    if (ai == nullptr || !Swimming(ai)) {
        return;
    }
    std::erase_if(swimmingAI, [ai](const Engine::Ref<AI_Controller>& each) { return each.Get() == ai; });
    {
        if (IBotPaintWeapon* weapon = WeaponOfBot(*ai)) {
            weapon->SetState(weapon->PrevState());
        }
    }
}

} // namespace Vorn::Gameplay
