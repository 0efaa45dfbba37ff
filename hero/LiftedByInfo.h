#pragma once
// Who carries an object now and who dropped it last (one per hero, one per chicken), and who last
// attacked a hero indirectly; they credit environmental knock-outs to the right aggressor.

#include "engine/core/Ref.h"
#include "hero/HandSide.h"

namespace Vorn::Character {

class Hero;

class LiftedByInfo {
public:
    Hero* CurrentlyPickedUpBy() const;
    HandSide currentlyPickedUpBySide = HandSide::None;
    float CurrentPickUpTimestamp = 0.0f;
    Hero* PreviouslyDroppedUpBy() const;
    float PrevDroppedTimestamp = 0.0f;

    /// A new holder starts its own pick-up time; the same holder adds a hand.
    void SetPickedUpBy(Hero* hero, HandSide side);
    /// Releases a hand; once no hand holds, the holder becomes the dropper. The dropper recorded is always
    /// the holder, whoever calls.
    void SetDroppedBy(Hero* hero, HandSide side);

    float ElapsedSincePickedUp() const;
    float ElapsedSinceDroped() const;

private:
    Engine::Ref<Hero> currentlyPickedUpBy_;
    Engine::Ref<Hero> previouslyDroppedUpBy_;
};

class IndirectlyAttackedByInfo {
public:
    Hero* Aggressor() const;
    float LastAttackTimestamp = 0.0f;

    void SetAggressor(Hero* hero);
    float ElapsedSinceLastAttack() const;

private:
    Engine::Ref<Hero> aggressor_;
};

} // namespace Vorn::Character
