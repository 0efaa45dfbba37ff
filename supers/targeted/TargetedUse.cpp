/*
 * Shared steps of a targeted Super: choosing the enemy, aiming the attacker's hands at it and
 * setting how loud the strike sounds on this machine. The functions keep no state of their own;
 * they read the spawned heroes and the aim driver's ignored list afresh on each call. Positions
 * come from the physics body, so a hero without the needed parts is passed over.
 */
#include "supers/targeted/TargetedUse.h"

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "hero/AimDriver.h"
#include "netplay/NetworkCharacter.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace Vorn::Gameplay::Super::Targeted {
namespace {

std::optional<Engine::Vector3> PhysicsBreast(const Character::Hero& hero) {
    const Engine::Transform* breast = hero.Body.Breast.trans.Get();
    return breast != nullptr ? std::optional(breast->position()) : std::nullopt;
}

// Compares addresses, so a list entry whose hero is gone gives null and matches nobody.
bool IsHidden(const Character::Hero& hero) {
    const auto& hidden = Character::AimDriver::IgnoredHeroes;
    return std::any_of(hidden.begin(), hidden.end(), [&](const auto& ref) { return ref.Get() == &hero; });
}

bool IsHealthy(const Character::Hero& hero) {
    const Networking::NetworkCharacter* character = hero.Character();
    return character != nullptr && character->GetHealthState() == Character::HealthState::Healthy;
}

/// The hand's body pulled toward `aim`, its shoulder pushed back twice as hard.
void Pull(Character::BodyPart& hand, Character::BodyPart& shoulder, const Engine::Vector3& aim) {
    Engine::Rigidbody* handBody = hand.rigid.Get();
    if (handBody == nullptr || hand.trans == nullptr) {
        return;
    }
    // The speed that would cover the remaining way in 0.06 s: a hand 0.3 units off gets 5 units a
    // second, and its shoulder 10 the other way.
    const Engine::Vector3 velocity = (aim - hand.trans->position()) / 0.06f;
    handBody->SetVelocity(velocity);
    if (Engine::Rigidbody* shoulderBody = shoulder.rigid.Get()) {
        shoulderBody->SetVelocity(velocity * -2.0f);
    }
}

} // namespace

std::uint8_t TeamOf(const Character::Hero& hero) {
    return Character::BodyParts::TeamOf(hero);
}

Character::Hero* PickTarget(Character::Hero& owner, const std::function<bool(const Character::Hero&)>& skip) {
    const std::optional<Engine::Vector3> origin = PhysicsBreast(owner);
    if (!origin) {
        return nullptr;
    }
    const std::uint8_t team = TeamOf(owner);
    Character::Hero* best = nullptr;
    float bestSqr = std::numeric_limits<float>::infinity();
    for (Character::Hero* hero : Character::Hero::Spawned) {
        // An owner of team 0 has no team, so nobody is left out for sharing it. `skip` may be
        // empty and is asked last, after the common tests.
        if (hero == &owner || (team != 0 && TeamOf(*hero) == team) || !IsHealthy(*hero) || IsHidden(*hero) ||
            (skip && skip(*hero))) {
            continue;
        }
        const std::optional<Engine::Vector3> breast = PhysicsBreast(*hero);
        if (!breast) {
            continue;
        }
        const float sqr = (*breast - *origin).SqrMagnitude();
        // Squared distances order the heroes just as well without a root. The strict comparison
        // keeps the earlier spawned entry on a tie.
        if (best == nullptr || sqr < bestSqr) {
            best = hero;
            bestSqr = sqr;
        }
    }
    return best;
}

void ThrowGesture(Character::Hero& attacker, const Character::Hero& target, ThrowHands hands) {
    const Engine::Transform* head = attacker.Body.Head.trans.Get();
    const Engine::Transform* targetHead = target.Body.Head.trans.Get();
    if (head == nullptr || targetHead == nullptr) {
        return;
    }
    Engine::Vector3 direction = targetHead->position() - head->position();
    // Heads at the same spot give no direction to normalise; the aim is then simply 0.5 above the
    // attacker's head.
    direction = direction.Magnitude() < 0.00001f ? Engine::Vector3() : direction.Normalized();
    const Engine::Vector3 aim = head->position() + direction + Engine::Vector3(0.0f, 0.5f, 0.0f);
    if (hands == ThrowHands::Both) {
        Pull(attacker.Body.LeftHand, attacker.Body.LeftShoulder, aim);
    }
    Pull(attacker.Body.RightHand, attacker.Body.RightShoulder, aim);
}

// Full volume when the local player controls either hero, otherwise `far`. Null heroes are
// skipped, so a missing attacker still leaves the target to decide.
float LocalVolume(const Character::Hero* attacker, const Character::Hero* target, float far) {
    for (const Character::Hero* hero : {attacker, target}) {
        Networking::NetworkCharacter* character = hero != nullptr ? hero->Character() : nullptr;
        if (character != nullptr && character->IsControlledLocally()) {
            return 1.0f;
        }
    }
    return far;
}

} // namespace Vorn::Gameplay::Super::Targeted
