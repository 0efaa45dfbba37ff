#pragma once
// A paint bot fighting an enemy hero: it aims at one body part of the target, fires in presses when the
// target lies in its band and the aim is on it, and meanwhile moves as the weapon's settings draw
// (standing, chasing, walking about, or to its own paint), refilling by swimming when the ink runs low.
// It ends at its end time, when the target goes or the bot is down.

#include "bots/AI_State.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Transform;
}

namespace Vorn::Character {
class Hero;
}

namespace Vorn::Gameplay {

class AI_PaintBehaviour;

class AI_Paint_AttackTarget : public AI_State<AI_PaintBehaviour> {
public:
    /// What is aimed at: one body part of a hero, valid while the hero lives and is healthy.
    struct HeroHitTarget {
        Engine::Ref<Character::Hero> hero;
        Engine::Ref<Engine::Transform> targetOrgan;

        Engine::Transform* Transform() const { return targetOrgan.Get(); }
        bool IsValid() const;
        Engine::Vector3 Position() const;
    };

    using AI_State::AI_State;

    float UpdateInterval() const override { return 0.0f; }
    /// An attack on an enemy in the targeting band; false when the weapon will not be Active or no one is.
    bool TryStart() override;
    /// The counter-attack on `victim` (the hero that hit the bot).
    bool TryStart(Character::Hero* victim);
    bool TryFindTarget();
    void OnUpdate() override;
    void Finish() override;
    void UpdateHitInput();
    Engine::Routine Movement();

    bool hasTarget = false;
    HeroHitTarget target;
    float nextHitTime = 0.0f;
    float endTime = 0.0f;

private:
    void SetTarget(Character::Hero& hero);
    bool InBand(const Character::Hero& hero) const;
    void Begin();

    Engine::Coroutine movement_;
};

} // namespace Vorn::Gameplay
