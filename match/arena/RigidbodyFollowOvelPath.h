#pragma once
// A body that runs along a Bezier path by velocity steering: one run takes `duration` seconds, its pace
// shaped by the speed curve, and runs repeat `loops` times (for ever when negative), either starting
// again from the beginning or going back and forth. Each wrap or reversal counts one loop.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/curves/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "match/arena/RigidbodyFollowPosition.h"

namespace Engine {
class PathCreator;
const EnumTable& DescribeEnum(LoopType);
} // namespace Engine

namespace Vorn::Gameplay {

class RigidbodyFollowOvelPath : public RigidbodyFollowPosition {
    ENGINE_TYPE("Vorn.Gameplay.RigidbodyFollowOvelPath")
public:
    RigidbodyFollowOvelPath() = default;
    RigidbodyFollowOvelPath& operator=(const RigidbodyFollowOvelPath& other);

    Engine::Ref<Engine::PathCreator> target;
    int loops = -1;
    Engine::LoopType loopType = Engine::LoopType::Restart;
    /// Seconds of one run along the path.
    float duration = 10.0f;
    /// The fraction of the path's length reached at each fraction of a run.
    Engine::AnimationCurve speedCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    int CurentLoops = 0;
    float moveSign = 1.0f;

    float PathPosition() const { return pathPosition; }
    /// A value past either end wraps to the start (Restart) or turns back (Yoyo) and counts a loop; the
    /// stored value is clamped to [0, 1].
    void SetPathPosition(float value);

    void Restart();
    /// Starts again unless a run is under way.
    void Play();

    /// The path's point at the curve's fraction of the run; the body's own position without a path.
    Engine::Vector3 TargetPosition() const override;

    static const Engine::FieldTable& DesignerFields();

protected:
    void FixedUpdate() override;

private:
    float pathPosition = 0.0f;
};

} // namespace Vorn::Gameplay
