#pragma once
// The balloon pull, a press Super: on the authority the press picks the nearest eligible enemy, pays the
// whole cost, draws the knee to tie (left or right at even odds) and tells every machine to pull that
// hero; the pull itself runs on the target's controller (BalloonPullTargetController). A second use
// during a pull starts another pull on another hero. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "hero/InteractableObject.h"
#include "supers/SuperpowerBase.h"
#include "supers/targeted/BalloonPullProperties.h"

#include <cstdint>
#include <optional>

namespace Vorn::Gameplay::Super {

class BalloonPullTargetController;

class BalloonPull : public SuperpowerBase {
    ENGINE_TYPE("Vorn.Gameplay.Super.BalloonPull")
public:
    /// The per-target controller's template (designer value).
    Engine::Ref<BalloonPullTargetController> controllerEtalon;
    BalloonPullProperties Props;
    /// The controller of the pull this Super started last; cleared when that pull stops.
    Engine::Ref<BalloonPullTargetController> Controller;

    bool IsInUse() const override { return static_cast<bool>(Controller); }

    /// The knee a draw in 0..99 ties: LeftKnee below 50, otherwise RightKnee.
    static PhysicsUtility::BodyOrgan KneeOfDraw(int draw);
    /// LeftKnee or RightKnee for their wire values 16 and 128; none for anything else.
    static std::optional<PhysicsUtility::BodyOrgan> KneeOf(std::int32_t organ);

    /// Client call: pull the character's hero by the knee. An organ that is no knee is logged and dropped.
    void RpcPull(std::uint32_t characterNetId, std::int32_t bodyOrgan);
    /// Client call: the target's balloons down to at most `targetBalloonCount`.
    void RpcReduceBalloons(std::uint32_t characterNetId, std::int32_t targetBalloonCount);

    /// The effect, on every machine: the character's controller (made on its first pull) starts a pull
    /// by this Super. Nothing for a net id that names no character here.
    void Pull(std::uint32_t characterNetId, PhysicsUtility::BodyOrgan organ);
    /// Where the target is simulated, after a popping hit: sends the new count to every client; true when
    /// the caller must lower it here itself (no client runs on this machine).
    bool SendReduceBalloons(std::uint32_t characterNetId, std::int32_t targetBalloonCount);

    /// How often this machine ran the effect (Pull) on this Super.
    std::uint32_t PullsRun() const { return pullsRun; }

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void Update() override;
    Engine::Routine StartUp() override;

private:
    std::uint32_t pullsRun = 0;
};

} // namespace Vorn::Gameplay::Super
