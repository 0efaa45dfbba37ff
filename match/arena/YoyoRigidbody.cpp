/*
 * Drives a timed cycle from one timestamp. FixedUpdate calls PhysicsStep where Simulates allows
 * it; UpdateState then compares the clock with phase ends computed from startTimestamp, changes
 * phase through SetState and shapes the output through SetNormalizedTime. Play and Stop begin and
 * break off the cycle and share ToRestPose, which needs the pose recorded in Awake.
 */
#include "match/arena/YoyoRigidbody.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "netcode/NetworkClient.h"
#include "netcode/NetworkServer.h"
#include "netplay/NetworkTransform.h"

#include <cmath>

namespace Vorn::Gameplay {
namespace {

// SetNormalizedTime compares with the last stored value, so small steps add up: from 0.5, a value
// of 0.505 is dropped and 0.511 is stored.
constexpr float kIgnoredOutputChange = 0.01f;

// A zero duration yields 0 instead of a division by zero.
float PhaseFraction(float elapsed, float duration) {
    return duration == 0.0f ? 0.0f : Engine::Mathf::Clamp01(elapsed / duration);
}

} // namespace

const Engine::EnumTable& DescribeEnum(YoYoState) {
    static const Engine::EnumTable table{
        {{"Disabled", 0}, {"Delay", 2}, {"Attack", 4}, {"Sustain", 8}, {"Decay", 16}}, true};
    return table;
}

const Engine::FieldTable& YoyoRigidbody::DesignerFields() {
    using Y = YoyoRigidbody;
    static const auto table = Engine::FieldTable(&PhysicsObject::DesignerFields())
                                  .Field("playOnStart", &Y::playOnStart)
                                  .Field("loops", &Y::loops)
                                  .Field("inCurve", &Y::inCurve)
                                  .Field("outCurve", &Y::outCurve)
                                  .Field("delayInitial", &Y::delayInitial)
                                  .Field("delayBetween", &Y::delayBetween)
                                  .Field("attack", &Y::attack)
                                  .Field("sustain", &Y::sustain)
                                  .Field("decay", &Y::decay);
    return table;
}

YoyoRigidbody& YoyoRigidbody::operator=(const YoyoRigidbody& other) {
    PhysicsObject::operator=(other);
    playOnStart = other.playOnStart;
    loops = other.loops;
    inCurve = other.inCurve;
    outCurve = other.outCurve;
    delayInitial = other.delayInitial;
    delayBetween = other.delayBetween;
    attack = other.attack;
    sustain = other.sustain;
    decay = other.decay;
    return *this;
}

bool YoyoRigidbody::Simulates() {
    // A host has both server and client active and passes by the first test; with neither active,
    // the second lets an offline match run.
    return Netcode::NetworkServer::active() || !Netcode::NetworkClient::active();
}

void YoyoRigidbody::Awake() {
    PhysicsObject::Awake();
    initialPos = transform()->position();
    initialRot = transform()->rotation();
    // As a networked scene prop, its pose replicator sends this body's pose to the clients.
    if (auto* pose = GetComponent<Networking::NetworkTransform>(); pose != nullptr && pose->targets.empty()) {
        pose->targets.emplace_back(transform(), Networking::TransformSpace::Global,
                                   Networking::TransformSpace::Global);
        pose->Initialize();
    }
    if (Engine::Rigidbody* body = rigid.Get(); body != nullptr && Simulates()) {
        // SetState returns early when the state is unchanged, so the initial kinematic flag has to
        // be set here.
        body->SetIsKinematic(m_state == YoYoState::Disabled);
    }
}

void YoyoRigidbody::Start() {
    if (playOnStart) {
        Play();
    }
}

void YoyoRigidbody::FixedUpdate() {
    if (Simulates()) {
        PhysicsStep();
    }
}

void YoyoRigidbody::PhysicsStep() {
    UpdateState();
}

void YoyoRigidbody::SetState(YoYoState state) {
    if (state == m_state) {
        return;
    }
    // The state and the body's mode are settled before the event, so listeners already see both.
    m_state = state;
    if (Engine::Rigidbody* body = rigid.Get()) {
        body->SetIsKinematic(state == YoYoState::Disabled);
    }
    OnStateChanged.Invoke(state);
}

void YoyoRigidbody::SetNormalizedTime(float value) {
    if (std::fabs(value - m_normalizedTime) <= kIgnoredOutputChange) {
        return;
    }
    m_normalizedTime = value;
    OnNomalizedTimeChanged.Invoke(value);
}

float YoyoRigidbody::ElapsedTime() {
    // With startTimestamp 10 and delayBetween 0.5, the count starts at 9.5 and reads 1.5 at time
    // 11.
    return Engine::Time::time() - (startTimestamp - delayBetween.Value());
}

void YoyoRigidbody::Play() {
    if (m_state != YoYoState::Disabled || !Simulates()) {
        return;
    }
    SetNormalizedTime(0.0f);
    currentLoop = 0;
    // Turns the body dynamic before ToRestPose clears its velocities.
    SetState(YoYoState::Delay);
    startTimestamp = Engine::Time::time() + delayInitial.Value();
    ToRestPose();
}

void YoyoRigidbody::Stop() {
    if (!Simulates()) {
        return;
    }
    SetNormalizedTime(0.0f);
    // Comes before SetState, so a playing body is still dynamic while its velocities are cleared.
    ToRestPose();
    currentLoop = 0;
    SetState(YoYoState::Disabled);
}

void YoyoRigidbody::StopDeferred() {
    if (m_state != YoYoState::Disabled) {
        // UpdateState looks at this only when Decay ends, ahead of the increment that would turn
        // -1 into 0.
        currentLoop = -1;
    }
}

void YoyoRigidbody::ToRestPose() {
    // Transform and body both get the pose, and clearing the speeds keeps motion from an earlier
    // play out of the next.
    transform()->SetPositionAndRotation(initialPos, initialRot);
    if (Engine::Rigidbody* body = rigid.Get()) {
        body->SetPosition(initialPos);
        body->SetRotation(initialRot);
        body->SetVelocity(Engine::Vector3::zero);
        body->SetAngularVelocity(Engine::Vector3::zero);
    }
}

void YoyoRigidbody::UpdateState() {
    const float now = Engine::Time::time();
    // With startTimestamp 10, attack 1, sustain 0.5 and decay 1, the ends are 11, 11.5 and 12.5.
    const float attackEnd = startTimestamp + attack.Value();
    const float sustainEnd = attackEnd + sustain.Value();
    const float decayEnd = sustainEnd + decay.Value();
    switch (m_state) {
    case YoYoState::Delay:
        if (now > startTimestamp) {
            SetState(YoYoState::Attack);
        }
        break;
    case YoYoState::Attack:
        if (now > attackEnd) {
            SetState(YoYoState::Sustain);
        }
        break;
    case YoYoState::Sustain:
        if (now > sustainEnd) {
            SetState(YoYoState::Decay);
        }
        break;
    case YoYoState::Decay:
        if (now > decayEnd) {
            // With loops at 2, successive cycles end with currentLoop at 0, 1 and 2, and the third
            // one stops, so three cycles run.
            if (currentLoop < 0 || (loops > 0 && currentLoop >= loops)) {
                SetState(YoYoState::Disabled);
            } else {
                currentLoop += 1;
                SetState(YoYoState::Delay);
                delayBetween.Refresh();
                attack.Refresh();
                sustain.Refresh();
                decay.Refresh();
                // Derived from the delay refreshed just above, so it has to follow the Refresh
                // calls.
                startTimestamp = now + delayBetween.Value();
            }
        }
        break;
    case YoYoState::Disabled:
        break;
    }

    // Delay and Sustain write no output, so the last stored value holds through them.
    if (m_state == YoYoState::Attack) {
        SetNormalizedTime(inCurve.Evaluate(PhaseFraction(now - startTimestamp, attack.Value())));
    } else if (m_state == YoYoState::Decay) {
        const float since = now - (startTimestamp + attack.Value() + sustain.Value());
        // Subtracting from 1 lets a rising curve bring the output back: with a linear one, a
        // quarter of the way through gives 0.75.
        SetNormalizedTime(1.0f - outCurve.Evaluate(PhaseFraction(since, decay.Value())));
    }
}

} // namespace Vorn::Gameplay
