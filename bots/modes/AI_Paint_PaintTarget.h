#pragma once
// A paint bot painting: it keeps aiming at the nearest point not yet in its team's colour a step from
// where it aims now (or, now and then, ahead of its walk), fires half-second presses while the aim is on
// it, and moves as the weapon's settings draw, mostly towards the least painted safe spots, refilling by
// swimming when the ink runs low. It ends at its end time or when the bot is down.

#include "bots/AI_State.h"
#include "bots/IBotPaintWeapon.h"
#include "bots/modes/AI_WalkPointsPaintedInfo.h"
#include "engine/core/Routine.h"

#include <cstdint>

namespace Vorn::Gameplay {

class AI_PaintBehaviour;

class AI_Paint_PaintTarget : public AI_State<AI_PaintBehaviour> {
public:
    /// The widest angle between a point's normal and the reverse of the aim worth painting.
    static constexpr float MaxNormalAngle = 130.0f;
    /// Length of each press and the least time between two.
    static constexpr float PressTime = 0.5f;

    explicit AI_Paint_PaintTarget(AI_PaintBehaviour* behaviour);

    float UpdateInterval() const override { return 0.0f; }
    bool TryStart() override;
    void OnUpdate() override;
    void Finish() override;
    void UpdateTargeting();
    void UpdateHitInput();
    Engine::Routine Movement();

    std::uint8_t teamId = 0;
    float nextAimTime = 0.0f;
    float nextHitTime = 0.0f;
    float endTime = 0.0f;
    BotPointFilter kdFilter;
    AI_WalkPointsPaintedInfo::SortedList SortedWalkPoints;

private:
    /// A point ahead of the walk from `from`, at a distance drawn from the targeting distances.
    Engine::Vector3 PointAhead(const Engine::Vector3& from) const;

    Engine::Coroutine movement_;
};

} // namespace Vorn::Gameplay
