#pragma once
// Fights: chases the target set by a behaviour and deals blows at a randomised rhythm (punch, headbutt,
// jump kick or power punch by weight), then lets a knocked-out target be or, with the kill flag, carries
// it to the nearest kill spot. In aggressive mode it also hits any enemy within reach. It also picks
// enemies for the behaviours. The phase work runs in routines on the controller's object. Authority only.

#include "bots/AI_Module.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "models/utility/RandomDrop.h"

namespace Vorn::Character {
class Hero;
}

namespace Vorn::Gameplay {

class AI_Controller;

enum class AttackState { None = 0, Attack = 1, Kill = 2 };

class AI_Attack : public AI_Module<AI_Controller> {
public:
    enum class AttackType { Punch = 0, Headbutt = 1, JumpKick = 2, PowerPunch = 3 };

    /// Squared reach from the bot's breast (1.9 m).
    static constexpr float ReachSqr = 3.61f;

    AI_Attack();

    float UpdateInterval() const override { return 0.1f; }
    void Destroy() override;

    /// Also hit any enemy within reach, whatever the target.
    bool AggressiveMode = false;
    /// The blow chooser; the player's allowed actions zero the weights of what it lacks.
    Lumio::Utility::RandomDrop<AttackType> AttackTypes;

    Character::Hero* Target() const;
    bool TryToKill() const { return m_TryToKill; }
    void SetTryToKill(bool value) { m_TryToKill = value; }
    AttackState State() const { return m_State; }
    float TimeSinceStateChanged() const;

    /// Dropping a target also releases the walk after it and any carrying; the phase follows at the next run.
    void SetTarget(Character::Hero* target, bool tryToKill);
    /// An enemy for a behaviour to attack: often one of the bots attacking this one, else sometimes a
    /// human, else anyone; none when no enemy is healthy and visible.
    virtual Character::Hero* FindEnemyToAttack();
    /// One blow at `targetPosition` if the rhythm, the reach and the bot's own health allow it now.
    /// Without `punchAllowed` (a hand holds something) the blow is always a headbutt.
    bool TryAttackTarget(const Engine::Vector3& targetPosition, bool punchAllowed);
    /// Changes the phase and starts its routine; the same phase again does nothing.
    void SetState(AttackState state);
    /// Reads the attacks the bot's player record allows; run when the controller first becomes active.
    void UpdateAttackTypes();

protected:
    void OnInitialize() override;
    void OnUpdate() override;

private:
    Engine::Routine AttackRoutine();
    Engine::Routine KillRoutine();
    void StopRoutine();
    void OnIgnoreChanged(Character::Hero* hero, bool isIgnored);
    bool TryAttackAnyEnemy();

    Engine::Ref<Character::Hero> m_Target;
    bool m_TryToKill = false;
    AttackState m_State = AttackState::None;
    float stateChangeTimestamp = 0.0f;
    Engine::Coroutine current;
    float nextHitTime = 0.0f;
    bool subscribed_ = false;
};

} // namespace Vorn::Gameplay
