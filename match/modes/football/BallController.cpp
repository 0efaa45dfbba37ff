/*
 * Builds the ball's five states on awake and moves it between them, finishing the old state before
 * entering the new one and then telling listeners. Whether idle exists is the switch for all of
 * this: while it is null, SetState returns at once, so Update and FixedUpdate find no state to
 * run.
 */
#include "match/modes/football/BallController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/tools/ToolsInvoke.h"
#include "match/ModeManagerBase.h"
#include "match/modes/football/FootballModeManager.h"
#include "netcode/NetworkServer.h"
#include "netplay/NetworkTransform.h"

namespace Vorn::Gameplay {

BallController& BallController::operator=(const BallController& other) {
    Behaviour::operator=(other);
    debug = other.debug;
    return *this;
}

void BallController::OnAwake() {
    if (!Netcode::NetworkServer::active() && ModeManagerBase::HasInstanceNoCheck() &&
        dynamic_cast<FootballModeManager*>(ModeManagerBase::Inst()) != nullptr) {
        Engine::Object::Destroy(this);
        return;
    }
    // The body is looked up before the states are built, because BallMotion copies owner.rigid in
    // its constructor.
    rigid = GetComponentInChildren<Engine::Rigidbody>(true);
    netTrans = GetComponentInChildren<Networking::NetworkTransform>(true);
    events = std::make_unique<BallControllerEvents>(this, BallControllerEvents::Capacity);
    idle = std::make_unique<IdleBall>(*this);
    dribbling = std::make_unique<DribblingBall>(*this);
    shooting = std::make_unique<ShootingBall>(*this);
    passing = std::make_unique<PassingBall>(*this);
    striking = std::make_unique<StrikingBall>(*this);
    SetState(idle.get());
}

void BallController::SetState(BallStateBase* value) {
    // Asking for the current state is ignored, but null while idle runs finishes and re-enters
    // idle and raises the event again.
    if (!IsSimulated() || (value == m_state && value != nullptr)) {
        return;
    }
    if (m_state != nullptr) {
        m_state->Finish();
    }
    m_state = value != nullptr ? value : idle.get();
    m_state->Enter();
    SharedUtility::Tools::SafeInvoke(OnBallStateChanged, this);
}

void BallController::Update() {
    if (m_state != nullptr) {
        m_state->Update();
    }
}

void BallController::FixedUpdate() {
    if (m_state != nullptr) {
        m_state->FixedUpdate();
    }
}

void BallController::OnDestroy() {
    if (IsSimulated()) {
        // Finishes the running state and enters idle while the states still exist; listeners hear
        // this last change.
        SetState(nullptr);
    }
    MonoSingleton::OnDestroy();
}

} // namespace Vorn::Gameplay
