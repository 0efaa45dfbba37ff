#pragma once
// The timing core of props that go out and come back: Delay, Attack (out), Sustain (held), Decay (back),
// repeated `loops` more times after the first cycle (0 or less: for ever). It turns local game time into
// a normalized output, 0 at rest and 1 fully out, shaped by the designer's curves; movers read it each
// physics step to steer their body.
//
// The body is kinematic exactly while Disabled, so it rests and cannot be pushed; while playing it is a
// dynamic body steered by velocity and pushes what it meets.
//
// Networking: the yoyo holds no networked state. It runs on the authority only (server, host, or an
// offline match); a pure client leaves it idle and sees its motion through the body's networked scene
// prop (NetworkIdentity, NetworkSceneObject) and pose replicator (NetworkTransform) on the same object,
// which the yoyo points at its own transform when the replicator has no targets yet. So state and output
// events fire on the authority, where the bots that listen to them live.

#include "engine/core/Event.h"
#include "engine/core/FieldTable.h"
#include "engine/curves/AnimationCurve.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "foundation/tools/RandomValue.h"
#include "match/arena/PhysicsObject.h"

#include <cstdint>

namespace Vorn::Gameplay {

enum class YoYoState : std::int32_t { Disabled = 0, Delay = 2, Attack = 4, Sustain = 8, Decay = 16 };
const Engine::EnumTable& DescribeEnum(YoYoState);

constexpr YoYoState operator|(YoYoState a, YoYoState b) {
    return static_cast<YoYoState>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
/// Whether `state` is one of the set's flags (Disabled, having no bit, never is).
constexpr bool HasState(YoYoState set, YoYoState state) {
    return (static_cast<std::int32_t>(set) & static_cast<std::int32_t>(state)) != 0;
}

class YoyoRigidbody : public PhysicsObject {
    ENGINE_TYPE("Vorn.Gameplay.YoyoRigidbody")
public:
    using RandomValue = SharedUtility::RandomValue;

    YoyoRigidbody() = default;
    /// A copy takes the designer's settings; it starts idle with no listeners.
    YoyoRigidbody& operator=(const YoyoRigidbody& other);

    bool playOnStart = true;
    int loops = -1;
    Engine::AnimationCurve inCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    Engine::AnimationCurve outCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    RandomValue delayInitial{0.5f, 0.5f};
    RandomValue delayBetween{0.5f, 0.5f};
    RandomValue attack{1.0f, 1.0f};
    RandomValue sustain{0.5f, 0.5f};
    RandomValue decay{1.0f, 1.0f};
    YoYoState m_state = YoYoState::Disabled;
    float m_normalizedTime = 0.0f;
    /// Cycles completed in this play; -1 asks to stop after the current cycle.
    int currentLoop = 0;
    /// Raised on the authority with the new state, on every change.
    Engine::Event<YoYoState> OnStateChanged;
    /// Raised on the authority with the new output, on every stored change (changes of 0.01 or less are
    /// dropped, so listeners may never see exactly 0 or 1).
    Engine::Event<float> OnNomalizedTimeChanged;
    /// Local game time at which the current delay ends (the attack begins).
    float startTimestamp = 0.0f;
    Engine::Vector3 initialPos;
    Engine::Quaternion initialRot;

    YoYoState State() const { return m_state; }
    void SetState(YoYoState state);
    float NormalizedTime() const { return m_normalizedTime; }
    void SetNormalizedTime(float value);
    /// Seconds since the current cycle's delay began.
    float ElapsedTime();

    /// From Disabled only: back to the rest pose and into the first delay.
    virtual void Play();
    /// At once: back to the rest pose, Disabled.
    virtual void Stop();
    /// Lets the current cycle finish, then Disabled.
    virtual void StopDeferred();
    /// At most one phase change, then the output; run at the start of every physics step.
    virtual void UpdateState();

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    /// The physics-step work; the core alone only advances its phases.
    virtual void PhysicsStep();

    /// False on a pure client, which sees the authority's motion instead.
    static bool Simulates();

private:
    void ToRestPose();
};

} // namespace Vorn::Gameplay
