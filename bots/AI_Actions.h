#pragma once
// Runs one scripted action routine at a time on the controller's object: a directed or double jump,
// stepping out of a moving hazard's way, diving about, carrying or throwing a prop, waiting, walking to a
// point and going to a knocked-out teammate. The makers only build a routine; StartAction runs it, and its
// first step runs before StartAction returns, so State names the new action right after. Authority only.

#include "bots/AI_ActionState.h"
#include "bots/AI_Module.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

namespace Vorn::Character {
class Hero;
}

namespace Vorn::Networking::Input {
class InputState;
}

namespace Vorn::Gameplay {

class AI_Controller;
class AI_VelocityVolumeTrigger;

class AI_Actions : public AI_Module<AI_Controller> {
public:
    /// Stops the running action; a routine then starts on released buttons and zero move and aim.
    void StartAction(Engine::Routine routine);
    /// Ends the running action and drops the walk it had set; the input is left as it is.
    void StopAction();
    /// Stops the running action only when it is `action`.
    void TerminateAction(AI_ActionState action);
    /// The running routine; empty when none runs.
    Engine::Coroutine Current() const;

    AI_ActionState State = AI_ActionState::None;
    /// Game time when the running action started.
    float CurrentTimestamp = 0.0f;

    /// Presses Jump for `duration` and steers along `direction` meanwhile.
    Engine::Routine Jump(Engine::Vector3 direction, float duration);
    /// Presses Jump for `duration`, again 0.05 s after it for 0.2 s, and steers until 0.7 s after the first
    /// press ended.
    Engine::Routine DoubleJump(Engine::Vector3 direction, float duration);
    /// Walks `radius` aside from the hazard's path while the bot is inside `volume`; a none volume ends at once.
    Engine::Routine AvoidVelocityVolume(Engine::Ref<AI_VelocityVolumeTrigger> volume, float radius,
                                        float doubleJumpTime);
    /// Dives about for 3 to 5 s, walking to one of the two nearest safe spots.
    Engine::Routine DiveAndWalkArround();
    /// Takes a prop near the bot to a safe spot, or throws it once carried.
    Engine::Routine PickUpRandomItemAndRelocateOrThrow();
    /// Holds the bot where it stands for `duration`, walking back when pushed off.
    Engine::Routine StopAndWait(float duration);
    /// Waits at the nearest safe spot until `duration` has passed.
    Engine::Routine GoToSafeSpotAndWait(float duration);
    /// Walks to `destination` and waits there; `duration` counts from the start, the walk included.
    Engine::Routine GoToDestinationAndWait(Engine::Vector3 destination, float duration,
                                           bool resetDestinationWhenStrayed);
    /// Walks to `destination` diving all the way, for at most `timeLimit`.
    Engine::Routine GoToDestinationWhileDiving(Engine::Vector3 destination, float timeLimit);
    /// Follows a knocked-out teammate for at most 15 s while it stays knocked out.
    Engine::Routine ReviveTeammate(Engine::Ref<Character::Hero> teammate);

private:
    /// The hero's input; null without a hero.
    Networking::Input::InputState* Input() const;

    Engine::Coroutine current_;
};

} // namespace Vorn::Gameplay
