#pragma once
// The scripted action a bot runs. The routines set 1 to 11 while they run; Stop, PressDive and PressJump
// are only asked for by the level's action triggers.

namespace Vorn::Gameplay {

enum class AI_ActionState : int {
    Stop = -1,
    None = 0,
    Jump = 1,
    DoubleJump = 2,
    AvoidVelocityVolume = 3,
    DiveAndWalkArround = 4,
    PickUpRandomItemAndRelocateOrThrow = 5,
    StopAndWait = 7,
    GoToSafeSpotAndWait = 8,
    GoToDestinationAndWait = 9,
    GoToDestinationWhileDiving = 10,
    ReviveTeammate = 11,
    PressDive = 101,
    PressJump = 105,
};

} // namespace Vorn::Gameplay
