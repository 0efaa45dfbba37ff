/*
 * Records holders, droppers and indirect aggressors together with the time of each event. A holder
 * is kept with the set of hands still gripping, and turns into the last dropper when that set
 * becomes empty.
 */
#include "hero/LiftedByInfo.h"

#include "engine/core/Time.h"
#include "hero/Hero.h"

namespace Vorn::Character {

// Out of line: reading a reference needs the whole hero, which this header cannot include.
Hero* LiftedByInfo::CurrentlyPickedUpBy() const { return currentlyPickedUpBy_.Get(); }
Hero* LiftedByInfo::PreviouslyDroppedUpBy() const { return previouslyDroppedUpBy_.Get(); }
Hero* IndirectlyAttackedByInfo::Aggressor() const { return aggressor_.Get(); }

void LiftedByInfo::SetPickedUpBy(Hero* hero, HandSide side) {
    // A change of holder forgets the old hands and restarts the clock; a second hand of the same
    // hero keeps the first pick-up time.
    if (CurrentlyPickedUpBy() == nullptr || CurrentlyPickedUpBy() != hero) {
        currentlyPickedUpBySide = HandSide::None;
        CurrentPickUpTimestamp = Engine::Time::time();
    }
    currentlyPickedUpBy_ = hero;
    currentlyPickedUpBySide = currentlyPickedUpBySide | side;
}

void LiftedByInfo::SetDroppedBy(Hero* /*hero*/, HandSide side) {
    if (CurrentlyPickedUpBy() == nullptr) {
        return;
    }
    // With Left and Right holding, dropping Left keeps the holder; dropping Right afterwards ends
    // the carry.
    currentlyPickedUpBySide = currentlyPickedUpBySide & ~side;
    if ((currentlyPickedUpBySide & (HandSide::Left | HandSide::Right)) != HandSide::None) {
        return;
    }
    previouslyDroppedUpBy_ = CurrentlyPickedUpBy();
    currentlyPickedUpBy_ = nullptr;
    PrevDroppedTimestamp = Engine::Time::time();
}

float LiftedByInfo::ElapsedSincePickedUp() const {
    return Engine::Time::time() - CurrentPickUpTimestamp;
}

// The timestamp starts at 0, so before any drop this returns the whole running time; check that
// there is a dropper as well.
float LiftedByInfo::ElapsedSinceDroped() const {
    return Engine::Time::time() - PrevDroppedTimestamp;
}

void IndirectlyAttackedByInfo::SetAggressor(Hero* hero) {
    aggressor_ = hero;
    LastAttackTimestamp = Engine::Time::time();
}

float IndirectlyAttackedByInfo::ElapsedSinceLastAttack() const {
    return Engine::Time::time() - LastAttackTimestamp;
}

} // namespace Vorn::Character
