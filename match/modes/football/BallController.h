#pragma once
// The ball's state holder: runs the current state each frame and physics step where the ball is
// simulated (the authority, or any process without a football match, such as the practice room). On a
// client of a football match it removes itself and the ball follows its synchronised pose. Main thread.

#include "engine/core/ClassEvent.h"
#include "engine/core/Ref.h"
#include "foundation/core/MonoSingleton.h"
#include "match/modes/football/BallControllerEvents.h"
#include "match/modes/football/BallStates.h"

#include <memory>

namespace Engine {
class Rigidbody;
}

namespace Vorn::Networking {
class NetworkTransform;
}

namespace Vorn::Gameplay {

class BallController : public SharedUtility::MonoSingleton<BallController> {
    ENGINE_TYPE("Vorn.Gameplay.BallController")
public:
    static inline Engine::ClassEvent<BallController*> OnBallStateChanged;

    BallController() = default;
    BallController& operator=(const BallController& other);

    BallStateBase* State() const { return m_state; }
    /// The current state does nothing; otherwise it finishes and the new one (idle for null) enters.
    void SetState(BallStateBase* value);
    /// Whether this ball runs its states here.
    bool IsSimulated() const { return idle != nullptr; }

    bool debug = false;
    BallStateBase* m_state = nullptr;
    std::unique_ptr<IdleBall> idle;
    std::unique_ptr<DribblingBall> dribbling;
    std::unique_ptr<ShootingBall> shooting;
    std::unique_ptr<PassingBall> passing;
    std::unique_ptr<StrikingBall> striking;
    Engine::Ref<Engine::Rigidbody> rigid;
    Engine::Ref<Networking::NetworkTransform> netTrans;
    std::unique_ptr<BallControllerEvents> events;

protected:
    void OnAwake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;
};

} // namespace Vorn::Gameplay
