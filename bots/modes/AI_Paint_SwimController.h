#pragma once
// A paint bot refilling its ink: it walks to the nearest paint of its own team and swims about in it until
// the tank holds 95 or time is up, then puts the weapon back in the state it had. Its routines run inside
// the paint states' movement routines and end with them. Owned by the paint behaviour. Authority.

#include "bots/AI_Module.h"
#include "bots/IBotPaintWeapon.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

namespace Vorn::Gameplay {

class AI_PaintBehaviour;

class AI_Paint_SwimController : public AI_Module<AI_PaintBehaviour> {
public:
    /// The ink at which swimming stops.
    static constexpr float FullInk = 95.0f;

    bool TryFindNearestFriendlySwimSpot(const Engine::Vector3& worldPos, Engine::Vector3& result);
    bool TryFindNearestFriendlySwimSpot(const Engine::Vector3& worldPos, float minDistance,
                                        Engine::Vector3& result);
    /// Steers the hero straight at the point (move input clamped to [-1, 1] per axis).
    void SwimTowardsPosition(const Engine::Vector3& worldPos);
    Engine::Routine TryWalkTowardsFriendlySwimArea(Engine::Vector3 originPos, float maxDuration);
    Engine::Routine SwimAroundUntilTankIsFull(float maxDuration);

    BotPointFilter kdFilterTeam;
    BotPointFilter kfFilterTeamWithDistance;

private:
    std::uint8_t Team() const;
};

} // namespace Vorn::Gameplay
