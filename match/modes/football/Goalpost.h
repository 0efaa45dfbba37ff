#pragma once
// A goal of one side, on the authority: it tells whether the ball is inside its scoring box (the mode
// scores on the change), keeps its side's goalkeeper (the first of the side standing in the keeper's
// area, kept while it stays there) and works out where a shot at it lands. Boxes are in world
// coordinates; the goal's origin is the middle of its mouth and its forward the goal plane's normal.
// Main thread.

#include "engine/core/ClassEvent.h"
#include "engine/math/Plane.h"
#include "engine/math/Vector3.h"
#include "foundation/core/MonoSpawnable.h"
#include "foundation/gameplay/BoxVolume.h"

#include <cstdint>

namespace Engine {
class FieldTable;
}

namespace Vorn::Gameplay {

class PlayerData;

class Goalpost : public SharedUtility::MonoSpawnable<Goalpost> {
    ENGINE_TYPE("Vorn.Gameplay.Goalpost")
public:
    /// Where a goalkeeper belongs; bots pick places in it.
    class GoalkeeperBoxVolume : public BoxVolume {
    public:
        /// Uniform on each axis between min and max.
        Engine::Vector3 GetRandomPoint() const;

        static const Engine::FieldTable& DesignerFields();
    };

    static inline Engine::ClassEvent<Goalpost*> OnIsInsideChanged;

    /// The ball is tested in physics steps of frames whose count is a multiple of these.
    static constexpr int InsideCheckFrames = 2;
    static constexpr int GoalkeeperCheckFrames = 25;

    Goalpost() = default;
    Goalpost& operator=(const Goalpost& other);

    /// The first live goal of that side, or null.
    static Goalpost* Find(std::uint8_t teamId);
    /// The first live goal of any other side, or null.
    static Goalpost* FindOpposer(std::uint8_t teamId);

    bool IsInside() const { return isInside; }
    /// Raises the change event when the flag changes.
    void SetIsInside(bool value);

    /// The synchronised goalkeeper id of this goal's side (red for side 2, blue otherwise); 0 without a
    /// football manager, where writing does nothing.
    std::uint8_t GoalkeeperId() const;
    void SetGoalkeeperId(std::uint8_t value);

    /// Not ignored, in play, and with its pelvis in the keeper's area.
    bool SuitsToBeAGoalkeeper(PlayerData* teamPlayer) const;
    /// Keeps a goalkeeper that still suits, otherwise looks for one.
    void UpdateGoalkeeper();
    /// Makes the first suitable player of the side, in team order, the goalkeeper; none when nobody suits.
    void FindGoalkeeper();

    /// The world point a shot from startPoint along direction aims at: across the mouth where the line
    /// meets the goal plane (anywhere across when it never does ahead), at height01 of the mouth's
    /// height, and off by up to accuracyRadius as accuracy01 falls from 1 to 0.
    Engine::Vector3 GetShootPoint(const Engine::Vector3& startPoint, const Engine::Vector3& direction,
                                  float height01, float accuracy01) const;

    std::uint8_t teamId = 0;
    float height = 2.2f;
    float width = 4.0f;
    float accuracyRadius = 1.5f;
    BoxVolume scoreTriggerVolume;
    GoalkeeperBoxVolume goalkeeperVolume;
    Engine::Plane plane;

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    bool isInside = false;
};

} // namespace Vorn::Gameplay
