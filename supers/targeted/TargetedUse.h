#pragma once
// What the targeted press Supers share: the choice of the target (the nearest eligible enemy by the
// physics breasts, no range limit, ties to the first in the hero registry), the per-target controller
// lookup, the throw gesture of the attacker's arms, and the volume rule of their sounds. Main thread.

#include "hero/Hero.h"

#include <cstdint>
#include <functional>

namespace Vorn::Gameplay::Super::Targeted {

/// The hero's team id (0 without a character).
std::uint8_t TeamOf(const Character::Hero& hero);

/// The live hero nearest to the owner by their physics breasts, skipping the owner, its teammates (when
/// its team is not 0), heroes not Healthy, heroes hidden from aiming and those `skip` names; null when
/// none is left. Where the owner is simulated.
Character::Hero* PickTarget(Character::Hero& owner, const std::function<bool(const Character::Hero&)>& skip);

/// The first live controller of type T (a MonoSpawnable with a `Hero` reference) whose hero is `hero`.
template <class T>
T* ControllerOf(const Character::Hero& hero) {
    for (T* controller : T::Spawned) {
        if (controller->Hero.Get() == &hero) {
            return controller;
        }
    }
    return nullptr;
}

enum class ThrowHands : std::uint8_t { Both, Right };

/// The throw gesture: the hand bodies pulled toward a point half a metre above and a metre beyond the
/// attacker's head toward the target's, the shoulders pushed back. Where the attacker is simulated.
void ThrowGesture(Character::Hero& attacker, const Character::Hero& target, ThrowHands hands);

/// 1 when the attacker or the target is controlled locally, otherwise `far`.
float LocalVolume(const Character::Hero* attacker, const Character::Hero* target, float far = 0.55f);

} // namespace Vorn::Gameplay::Super::Targeted
