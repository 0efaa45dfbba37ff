/*
 * Runs a jaw that bites when a living hero enters its zone, on the server only. Awake prepares
 * three paused tweens for the head; Start then waits for the network role and either subscribes to
 * the zone or removes the object. An entry leads through Trigger to Bite, which plays the tweens
 * in turn, deals damage once the jaw has closed, and starts over while living heroes remain
 * inside. The isPlaying flag keeps two cycles from overlapping.
 */
#include "match/arena/DinosaurTrap.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/Tweens.h"
#include "hero/BodyPartController.h"
#include "hero/DeadlyCollider.h"
#include "hero/Hero.h"
#include "hero/StatusHandler.h"
#include "match/arena/Hero_VolumeTrigger.h"
#include "netcode/NetworkClient.h"
#include "netcode/NetworkServer.h"

#include <vector>

namespace Vorn::Gameplay {

namespace {
// A hero still setting up has no status yet: it is not dead.
bool IsDead(const Character::Hero& hero) {
    return hero.Status() != nullptr && hero.Status()->GetHealthState() == Character::HealthState::Dead;
}
} // namespace

const Engine::FieldTable& DinosaurTrap::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("dinosaurHead", &DinosaurTrap::dinosaurHead)
                                  .Field("idleRotation", &DinosaurTrap::idleRotation)
                                  .Field("anticipatingRotation", &DinosaurTrap::anticipatingRotation)
                                  .Field("closedRotation", &DinosaurTrap::closedRotation)
                                  .Field("anticipationDuration", &DinosaurTrap::anticipationDuration)
                                  .Field("attackDelay", &DinosaurTrap::attackDelay)
                                  .Field("attackDuration", &DinosaurTrap::attackDuration)
                                  .Field("sustainDuration", &DinosaurTrap::sustainDuration)
                                  .Field("decayDuration", &DinosaurTrap::decayDuration);
    return table;
}

void DinosaurTrap::Awake() {
    heroVolume = GetComponentInChildren<Hero_VolumeTrigger>(true);
    // Each tween begins at the angles where the previous one ends, idle to anticipating to closed
    // and back to idle, so the head does not jump between phases. The durations are fixed into the
    // tweens here, while Bite reads the fields again for its waits; changing a field after this
    // point would put the two out of step.
    anticipation = JawTween(idleRotation, anticipatingRotation, anticipationDuration, Engine::Ease::InOutBack);
    attack = JawTween(anticipatingRotation, closedRotation, attackDuration, Engine::Ease::OutBounce);
    decay = JawTween(closedRotation, idleRotation, decayDuration, Engine::Ease::OutBack);
    if (Engine::Transform* head = dinosaurHead.Get()) {
        head->SetLocalEulerAngles(idleRotation);
    }
}

Engine::Tween DinosaurTrap::JawTween(const Engine::Vector3& from, const Engine::Vector3& to, float duration,
                                     Engine::Ease ease) {
    // The callback holds its own reference to the head and looks it up on each step, so a head
    // that disappears mid-tween is simply not moved.
    Engine::Ref<Engine::Transform> head = dinosaurHead;
    Engine::Tween tween = Engine::Tweens::Vector(from, to, duration, [head](Engine::Vector3 angles) {
        if (Engine::Transform* jaw = head.Get()) {
            jaw->SetLocalEulerAngles(angles);
        }
    });
    // Without auto-kill a finished tween survives and can be restarted for the next bite, which is
    // also why OnDestroy has to kill all three. Pausing keeps it still until Bite asks for it.
    tween.SetEase(ease).SetAutoKill(false).SetTarget(this);
    tween.Pause();
    return tween;
}

void DinosaurTrap::Start() {
    StartCoroutine(WaitForRole());
}

Engine::Routine DinosaurTrap::WaitForRole() {
    const auto known = [] { return Netcode::NetworkServer::Active() != nullptr || Netcode::NetworkClient::Active() != nullptr; };
    // Neither role may be active yet when the scene starts, and deciding too early would destroy
    // the trap on a server that is still coming up.
    co_await Engine::WaitUntil(known);
    // The server is tested first, so a host that is also a client keeps its trap.
    if (Netcode::NetworkServer::Active() != nullptr) {
        if (Hero_VolumeTrigger* zone = heroVolume.Get()) {
            zone->OnEnter.Add(Engine::Action<Character::Hero*>::Bind<&DinosaurTrap::OnHeroEntered>(this));
        }
    } else {
        Engine::Object::Destroy(gameObject());
    }
}

void DinosaurTrap::OnDestroy() {
    if (Hero_VolumeTrigger* zone = heroVolume.Get()) {
        zone->OnEnter.Remove(Engine::Action<Character::Hero*>::Bind<&DinosaurTrap::OnHeroEntered>(this));
    }
    for (const Engine::Tween* tween : {&anticipation, &attack, &decay}) {
        tween->Kill();
    }
}

void DinosaurTrap::OnHeroEntered(Character::Hero* hero) {
    // A dead body that slides into the zone does not set off the jaw.
    if (hero != nullptr && !IsDead(*hero)) {
        Trigger();
    }
}

void DinosaurTrap::Trigger() {
    // Entries during a bite are dropped here; the check at the end of Bite picks up heroes who are
    // still inside.
    if (isPlaying) {
        return;
    }
    isPlaying = true;
    StartCoroutine(Bite());
}

Engine::Routine DinosaurTrap::Bite() {
    anticipation.Restart();
    // With an anticipation of 0.5 s, a delay of 0.2 s and an attack of 0.1 s, damage falls 0.8 s
    // after the trigger, so a hero can still get out in that time.
    co_await Engine::WaitForSeconds(anticipationDuration + attackDelay);
    attack.Restart();
    co_await Engine::WaitForSeconds(attackDuration);
    KillHeroesInside();
    co_await Engine::WaitForSeconds(sustainDuration);
    decay.Restart();
    co_await Engine::WaitForSeconds(decayDuration);
    // Has to be cleared before the check below, since Trigger returns at once while it is set.
    isPlaying = false;
    if (AnyLivingHeroInside()) {
        Trigger();
    }
}

void DinosaurTrap::KillHeroesInside() {
    const Hero_VolumeTrigger* zone = heroVolume.Get();
    if (zone == nullptr) {
        return;
    }
    // A kill can change who is inside: walk a copy.
    const std::vector<Character::Hero*> inside = zone->InsideVolume;
    for (Character::Hero* hero : inside) {
        Character::BodyPartController* pelvis = hero->Body.Pelvis.controller.Get();
        // Damage is delivered through the pelvis, so a hero without a controller there is passed
        // over.
        if (pelvis == nullptr) {
            continue;
        }
        pelvis->ReceiveDamage(Character::DamageInfo::Create(Character::DeadlyCollider::CreditedAggressor(*hero),
                                                            Character::DamageType::DeadlyCollider,
                                                            Character::DamageFlags::None, nullptr));
    }
}

bool DinosaurTrap::AnyLivingHeroInside() const {
    const Hero_VolumeTrigger* zone = heroVolume.Get();
    if (zone == nullptr) {
        return false;
    }
    // Nothing is changed during this walk, so it needs no copy of the list.
    for (const Character::Hero* hero : zone->InsideVolume) {
        if (!IsDead(*hero)) {
            return true;
        }
    }
    return false;
}

} // namespace Vorn::Gameplay
